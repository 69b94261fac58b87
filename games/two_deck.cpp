#include "games/two_deck.h"

#include "core/piles.h"
#include "games/deal_support.h"

namespace cw {

namespace {

// A squared pile filling cell (column, row) of the 7 x 3 grid; row 3 reaches the table's foot.
void SetGridPile(Table& t, int p, int columns, int column, int row, int emptyMark, int emptyRank,
                 int dropRule, bool autoSource) {
    int bottom = row < 3 ? RowY(t, 3, row + 1) : t.host.TableSize().height;
    SetPile(t, p, ColumnArea(t, columns, column, RowY(t, 3, row), bottom),
            {.emptyMark = emptyMark,
             .emptyRank = emptyRank,
             .dropRule = dropRule,
             .autoSource = autoSource});
}

// Where the ten tableau piles of Deuces lie, clockwise from the top left: {column, row}.
constexpr int DeucesTableau[10][2] = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
                                      {7, 1}, {7, 2}, {7, 3}, {2, 3}, {2, 2}};

}  // namespace

void DealBusyAces(Table& t) {
    for (int p = 1; p <= 6; ++p) SetGridPile(t, p, 7, p + 1, 2, 3, 0, 3, true);
    for (int p = 7; p <= 12; ++p) SetGridPile(t, p, 7, p - 5, 3, 3, 0, 3, true);
    for (int p = 13; p <= 20; ++p) SetGridPile(t, p, 8, p - 12, 1, 1, 1, 1, false);
    SetGridPile(t, 21, 7, 1, 2, 3, 14, 0, false);
    SetGridPile(t, 22, 7, 1, 3, 3, 14, 0, true);
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int p = 1; p <= 12; ++p) dealer.FaceUp(p);
    for (int i = 0; i < 92; ++i) dealer.FaceDown(21);
    OpenWaste(t, 21, 22);
}

void DealDeuces(Table& t) {
    for (int p = 1; p <= 10; ++p)
        SetGridPile(t, p, 7, DeucesTableau[p - 1][0], DeucesTableau[p - 1][1], 3, 0, 6, true);
    for (int p = 11; p <= 14; ++p) SetGridPile(t, p, 7, p - 8, 2, 0, 14, 5, false);
    for (int p = 15; p <= 18; ++p) SetGridPile(t, p, 7, p - 12, 3, 0, 14, 5, false);
    SetGridPile(t, 19, 7, 1, 1, 3, 14, 0, false);
    SetGridPile(t, 20, 7, 1, 2, 3, 14, 0, true);
    DrawTableMarks(t);
    int tableauDealt = 0;
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        bool deuce = CardLibrary::GetCardValue(card) == 2;
        int pile = deuce ? 11 + (card - 2) / 13 : ++tableauDealt <= 10 ? tableauDealt : 19;
        t.Lib.SetCardStatus(card, pile != 19);
        AddCardToPile(t, card, pile, false);
    }
    OpenWaste(t, 19, 20);
}

}  // namespace cw
