#include "games/canfield_type.h"

#include "core/cardlib.h"
#include "core/piles.h"
#include "games/deal_support.h"

namespace cw {

namespace {

constexpr int ReserveSize = 13;

// Stock and waste in the top row's first two columns, the foundations in columns 3..6 above
// the four tableau columns, and the reserve below the waste.
void SetPiles(Table& t, DropRule tableauRule) {
    int h = t.host.TableSize().height;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 6, p + 2, 102, h),
                {.fanDown = 1, .dropRule = tableauRule, .autoSource = true});
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 6, f - t.FirstFoundation + 3, 3, 102),
                {.emptyMark = EmptyMark::Plain,
                 .emptyRank = EmptyRank::Never,
                 .dropRule = DropRule::UpInSuitWrapping});
    SetPile(t, t.StockPile, ColumnArea(t, 6, 1, 3, 102),
            {.emptyMark = EmptyMark::Ring, .emptyRank = EmptyRank::Never});
    SetPile(t, t.WastePile, ColumnArea(t, 6, 2, 3, 102),
            {.emptyMark = EmptyMark::Hatched, .emptyRank = EmptyRank::Never, .autoSource = true});
    SetPile(t, t.ReservePile, ColumnArea(t, 6, 2, 102, h),
            {.fanDown = 1, .emptyRank = EmptyRank::Never, .autoSource = true});
}

int CardCount(const Table& t, int p) {
    return t.PileAt(p).CardCount;
}

// Counted, so that the reserve shows as a tight stack with only its top card whole.
void DealReserveCard(const Table& t, Dealer& dealer) {
    dealer.Deal(t.ReservePile, true, false, true);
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
    SetPiles(t, DropRule::DownAlternateColoursWrapping);
    DrawTableMarks(t);
    Dealer dealer(t);
    while (CardCount(t, t.ReservePile) < ReserveSize) DealReserveCard(t, dealer);
    dealer.FaceUp(t.FirstFoundation);
    // The card the deal turns up sets the rank every foundation starts from.
    EmptyRank base = EmptyRankOf(CardLibrary::GetCardValue(TopCard(t, t.FirstFoundation)));
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) t.PileAt(f).EmptyRank = base;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) dealer.FaceUp(p);
    while (dealer.Position() <= t.CardTotal) dealer.FaceDown(t.StockPile);
}

void DealStorehouse(Table& t) {
    t.RedealsDone = 0;
    SetPiles(t, DropRule::DownInSuitWrapping);
    DrawTableMarks(t);
    // The deuces are taken by number, clubs to spades, whatever their place in the deck.
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) {
        int deuce = (f - t.FirstFoundation) * 13 + 2;
        t.Lib.SetCardStatus(deuce, true);
        AddCardToPile(t, deuce, f, false);
    }
    DeuceSkippingDealer dealer(t);
    while (CardCount(t, t.ReservePile) < ReserveSize) dealer.Deal(t.ReservePile, true, true);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) dealer.Deal(p, true, false);
    while (dealer.More()) dealer.Deal(t.StockPile, false, false);
}

}  // namespace cw
