#include "games/open_tableau.h"

#include <vector>

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/deal_support.h"

namespace cw {

namespace {

int TableHeight(const Table& t) {
    return t.host.TableSize().height;
}

int TableWidth(const Table& t) {
    return t.host.TableSize().width;
}

// Pile i + 1 takes sizes[i] consecutive cards of the Deck, one pile after the other.
void DealPileByPile(Dealer& dealer, const std::vector<int>& sizes) {
    for (size_t i = 0; i < sizes.size(); ++i)
        for (int k = 0; k < sizes[i]; ++k) dealer.FaceUp(static_cast<int>(i) + 1);
}

// A free cell takes any card while empty and nothing on its card.
constexpr PileRules Cell{.emptyMark = EmptyMark::Plain, .autoSource = true};

constexpr PileRules FoundationUnderBack{
    .emptyMark = EmptyMark::Back, .emptyRank = EmptyRank::Ace, .dropRule = DropRule::UpInSuit};

}  // namespace

void DealFreeCell(Table& t) {
    int h = TableHeight(t);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 8, p, 102, h),
                {.fanDown = 1,
                 .emptyRank = KingOnlyRank(t),
                 .dropRule = DropRule::DownAlternateColours,
                 .autoSource = true});
    // The cells are the piles numbered between the tableau and the foundations.
    for (int p = t.LastTableau + 1; p < t.FirstFoundation; ++p)
        SetPile(t, p, ColumnArea(t, 8, p - t.LastTableau, 3, 102), Cell);
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 8, f - t.FirstFoundation + 5, 3, 102), FoundationUnderBack);
    DrawTableMarks(t);
    Dealer dealer(t);
    DealPileByPile(dealer, {7, 7, 7, 7, 6, 6, 6, 6});
}

void DealSeahavenTowers(Table& t) {
    int h = TableHeight(t);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetPile(t, p, ColumnArea(t, 10, p, 102, h),
                {.fanDown = 1,
                 .emptyRank = KingOnlyRank(t),
                 .dropRule = DropRule::DownInSuit,
                 .autoSource = true});
    const int firstCell = t.LastTableau + 1;
    for (int p = firstCell; p < t.FirstFoundation; ++p)
        SetPile(t, p, ColumnArea(t, 10, p - firstCell + 4, 3, 102), Cell);
    // Two foundations at each end of the top row, the cells between them.
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) {
        int k = f - t.FirstFoundation;
        SetPile(t, f, ColumnArea(t, 10, k < 2 ? k + 1 : k + 7, 3, 102), FoundationUnderBack);
    }
    DrawTableMarks(t);
    Dealer dealer(t);
    DealPileByPile(dealer, std::vector<int>(10, 5));
    // The two middle cells start with a card each.
    dealer.FaceUp(firstCell + 1);
    dealer.FaceUp(firstCell + 2);
}

void SinkKings(Table& t, int pile) {
    Pile& p = t.PileAt(pile);
    int count = p.CardCount;
    std::vector<int> cards(p.Cards.begin() + 1, p.Cards.begin() + 1 + count);
    bool moved = false;
    for (size_t i = 1; i < cards.size() && i < 4; ++i) {
        if (CardLibrary::GetCardValue(cards[i]) != 13) continue;
        int king = cards[i];
        for (size_t j = i; j > 0; --j) cards[j] = cards[j - 1];
        cards[0] = king;
        moved = true;
    }
    if (!moved) return;
    // Taken off and dealt again, so that places, covered flags and positions follow the new order.
    for (int k = count; k >= 1; --k) TakeTopCard(t, p.Cards[static_cast<size_t>(k)], false);
    for (int card : cards) AddCardToPile(t, card, pile, false);
}

void DealBakersDozen(Table& t) {
    int w = TableWidth(t);
    int h = TableHeight(t);
    for (int p = 1; p <= 7; ++p)
        SetPile(t, p,
                PileArea{.left = p * ((w - 8 * 71) / 9) + (p - 1) * 71,
                         .dropRight = ColumnX(t, 8, p + 1),
                         .top = 3,
                         .dropBottom = h / 2},
                {.fanDown = 1,
                 .emptyRank = EmptyRank::Never,
                 .dropRule = DropRule::DownAnySuit,
                 .autoSource = true});
    for (int p = 8; p <= t.LastTableau; ++p)
        SetPile(t, p,
                PileArea{.left = (p - 7) * ((w - 7 * 71) / 8) + (p - 8) * 71,
                         .dropRight = ColumnX(t, 8, p - 6),
                         .top = h / 2,
                         .dropBottom = h},
                {.fanDown = 1,
                 .emptyRank = EmptyRank::Never,
                 .dropRule = DropRule::DownAnySuit,
                 .autoSource = true});
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) {
        int row = f - t.FirstFoundation + 1;
        SetPile(t, f, ColumnArea(t, 8, 8, RowY(t, 4, row), RowY(t, 4, row + 1)),
                {.emptyMark = EmptyMark::Plain,
                 .emptyRank = EmptyRank::Ace,
                 .dropRule = DropRule::UpInSuit});
    }
    DrawTableMarks(t);
    Dealer dealer(t);
    DealPileByPile(dealer, std::vector<int>(13, 4));
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) SinkKings(t, p);
}

void DealBeleagueredCastle(Table& t) {
    for (int p = 1; p <= 4; ++p)
        SetPile(t, p,
                PileArea{.left = ColumnX(t, 7, 1),
                         .dropRight = ColumnX(t, 7, 4),
                         .top = RowY(t, 4, p),
                         .dropBottom = RowY(t, 4, p + 1)},
                {.stepX = 14, .dropRule = DropRule::DownAnySuit, .autoSource = true});
    for (int p = 5; p <= t.LastTableau; ++p)
        SetPile(t, p,
                PileArea{.left = ColumnX(t, 7, 5),
                         .dropRight = ColumnX(t, 7, 8),
                         .top = RowY(t, 4, p - 4),
                         .dropBottom = RowY(t, 4, p - 3)},
                {.stepX = 14, .dropRule = DropRule::DownAnySuit, .autoSource = true});
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) {
        int row = f - t.FirstFoundation + 1;
        SetPile(t, f, ColumnArea(t, 7, 4, RowY(t, 4, row), RowY(t, 4, row + 1)),
                {.emptyMark = EmptyMark::Plain,
                 .emptyRank = EmptyRank::Never,
                 .dropRule = DropRule::UpInSuit});
    }
    // The rows are dealt from a pile of their own, which takes no drop.
    constexpr int Dealing = 13;
    SetPile(t, Dealing, PileArea{.left = ColumnX(t, 7, 8), .top = RowY(t, 4, 5)}, {});
    DrawTableMarks(t);
    constexpr int Aces[] = {1, 14, 27, 40};
    for (int i = 0; i < 4; ++i) {
        t.Lib.SetCardStatus(Aces[i], true);
        AddCardToPile(t, Aces[i], t.FirstFoundation + i, false);
    }
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        if (CardLibrary::GetCardValue(card) == 1) continue;
        t.Lib.SetCardStatus(card, false);
        AddCardToPile(t, card, Dealing, false);
    }
    DealRound(t, {.source = Dealing,
                  .rounds = 6,
                  .first = t.FirstTableau,
                  .last = t.LastTableau,
                  .dropped = false});
    // The rows are the deal itself, not moves the player could take back.
    ClearMoveLogs(t);
}

}  // namespace cw
