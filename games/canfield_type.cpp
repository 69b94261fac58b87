#include "games/canfield_type.h"

#include "core/cardlib.h"
#include "core/piles.h"
#include "games/deal_support.h"

namespace cw {

namespace {

constexpr int Reserve = 11;
constexpr int Stock = 9;
constexpr int ReserveSize = 13;

// Stock and waste in the top row's first two columns, the foundations in columns 3..6 above
// the four tableau columns, and the reserve below the waste.
void SetPiles(Table& t, int tableauRule) {
    int h = t.host.TableSize().height;
    for (int p = 1; p <= 4; ++p)
        SetPile(t, p, ColumnArea(t, 6, p + 2, 102, h),
                {.fanDown = 1, .dropRule = tableauRule, .autoSource = true});
    for (int p = 5; p <= 8; ++p)
        SetPile(t, p, ColumnArea(t, 6, p - 2, 3, 102),
                {.emptyMark = 1, .emptyRank = 14, .dropRule = 5});
    SetPile(t, Stock, ColumnArea(t, 6, 1, 3, 102), {.emptyMark = 2, .emptyRank = 14});
    SetPile(t, 10, ColumnArea(t, 6, 2, 3, 102),
            {.emptyMark = 3, .emptyRank = 14, .autoSource = true});
    SetPile(t, Reserve, ColumnArea(t, 6, 2, 102, h),
            {.fanDown = 1, .emptyRank = 14, .autoSource = true});
}

int CardCount(const Table& t, int p) {
    return t.PileAt(p).CardCount;
}

// Counted, so that the reserve shows as a tight stack with only its top card whole.
void DealReserveCard(Dealer& dealer) {
    dealer.Deal(Reserve, true, false, true);
}

// Deals Deck from position d on, passing over the deuces, which already stand on the
// foundations.
class DeuceSkippingDealer {
public:
    explicit DeuceSkippingDealer(Table& t) : t_(t) {}
    bool More() {
        Skip();
        return d_ <= t_.CardTotal;
    }
    void Deal(int pile, bool faceUp, bool counted) {
        Skip();
        int card = t_.Deck[static_cast<size_t>(d_++)];
        t_.Lib.SetCardStatus(card, faceUp);
        Pile& p = t_.PileAt(pile);
        if (counted) p.FaceDownCount = static_cast<int16_t>(p.FaceDownCount + 1);
        AddCardToPile(t_, card, pile, false);
    }

private:
    void Skip() {
        while (d_ <= t_.CardTotal &&
               CardLibrary::GetCardValue(t_.Deck[static_cast<size_t>(d_)]) == 2)
            ++d_;
    }
    Table& t_;
    int d_ = 1;
};

}  // namespace

void DealCanfield(Table& t) {
    SetPiles(t, 7);
    DrawTableMarks(t);
    Dealer dealer(t);
    while (CardCount(t, Reserve) < ReserveSize) DealReserveCard(dealer);
    dealer.FaceUp(5);
    // The card the deal turns up sets the rank every foundation starts from.
    int baseRank = CardLibrary::GetCardValue(TopCard(t, 5));
    for (int p = 5; p <= 8; ++p) t.PileAt(p).EmptyRank = static_cast<int16_t>(baseRank);
    for (int p = 1; p <= 4; ++p) dealer.FaceUp(p);
    while (dealer.Position() <= t.CardTotal) dealer.FaceDown(Stock);
}

void DealStorehouse(Table& t) {
    t.RedealsDone = 0;
    SetPiles(t, 6);
    DrawTableMarks(t);
    // The deuces are taken by number, clubs to spades, whatever their place in the deck.
    for (int p = 5; p <= 8; ++p) {
        int deuce = (p - 5) * 13 + 2;
        t.Lib.SetCardStatus(deuce, true);
        AddCardToPile(t, deuce, p, false);
    }
    DeuceSkippingDealer dealer(t);
    while (CardCount(t, Reserve) < ReserveSize) dealer.Deal(Reserve, true, true);
    for (int p = 1; p <= 4; ++p) dealer.Deal(p, true, false);
    while (dealer.More()) dealer.Deal(Stock, false, false);
}

}  // namespace cw
