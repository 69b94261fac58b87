#include "games/two_deck.h"

#include "core/piles.h"
#include "games/deal_support.h"

namespace cw {

namespace {

// A squared pile filling cell (column, row) of the 7 x 3 grid; row 3 reaches the table's foot.
void SetGridPile(Table& t, int p, int columns, int column, int row, const PileRules& rules) {
    int bottom = row < 3 ? RowY(t, 3, row + 1) : t.host.TableSize().height;
    SetPile(t, p, ColumnArea(t, columns, column, RowY(t, 3, row), bottom), rules);
}

constexpr PileRules Stock{.emptyMark = EmptyMark::Hatched, .emptyRank = EmptyRank::Never};
constexpr PileRules Waste{
    .emptyMark = EmptyMark::Hatched, .emptyRank = EmptyRank::Never, .autoSource = true};

// Where the ten tableau piles of Deuces lie, clockwise from the top left: {column, row}.
constexpr int DeucesTableau[10][2] = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
                                      {7, 1}, {7, 2}, {7, 3}, {2, 3}, {2, 2}};

}  // namespace

void DealBusyAces(Table& t) {
    constexpr PileRules Tableau{
        .emptyMark = EmptyMark::Hatched, .dropRule = DropRule::DownInSuit, .autoSource = true};
    for (int p = 1; p <= 6; ++p) SetGridPile(t, p, 7, p + 1, 2, Tableau);
    for (int p = 7; p <= t.LastTableau; ++p) SetGridPile(t, p, 7, p - 5, 3, Tableau);
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetGridPile(t, f, 8, f - t.FirstFoundation + 1, 1,
                    {.emptyMark = EmptyMark::Plain,
                     .emptyRank = EmptyRank::Ace,
                     .dropRule = DropRule::UpInSuit});
    SetGridPile(t, t.StockPile, 7, 1, 2, Stock);
    SetGridPile(t, t.WastePile, 7, 1, 3, Waste);
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) dealer.FaceUp(p);
    for (int i = 0; i < 92; ++i) dealer.FaceDown(t.StockPile);
    OpenWaste(t, t.StockPile, t.WastePile);
}

void DealDeuces(Table& t) {
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p)
        SetGridPile(t, p, 7, DeucesTableau[p - 1][0], DeucesTableau[p - 1][1],
                    {.emptyMark = EmptyMark::Hatched,
                     .dropRule = DropRule::DownInSuitWrapping,
                     .autoSource = true});
    // The deuces start the foundations in the deal, so an empty foundation takes nothing.
    constexpr PileRules Foundation{.emptyRank = EmptyRank::Never,
                                   .dropRule = DropRule::UpInSuitWrapping};
    const int f = t.FirstFoundation;
    for (int p = f; p <= f + 3; ++p) SetGridPile(t, p, 7, p - f + 3, 2, Foundation);
    for (int p = f + 4; p <= t.LastFoundation; ++p) SetGridPile(t, p, 7, p - f - 1, 3, Foundation);
    SetGridPile(t, t.StockPile, 7, 1, 1, Stock);
    SetGridPile(t, t.WastePile, 7, 1, 2, Waste);
    DrawTableMarks(t);
    int tableauDealt = 0;
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        bool deuce = CardLibrary::GetCardValue(card) == 2;
        int pile = t.StockPile;
        if (deuce)
            pile = f + (card - 2) / 13;
        else if (++tableauDealt <= t.LastTableau)
            pile = tableauDealt;
        t.Lib.SetCardStatus(card, pile != t.StockPile);
        AddCardToPile(t, card, pile, false);
    }
    OpenWaste(t, t.StockPile, t.WastePile);
}

}  // namespace cw
