#include "games/st_helena.h"

#include <vector>

#include "core/piles.h"
#include "core/undo.h"
#include "games/behaviours.h"
#include "games/deal_support.h"

namespace cw {

namespace {

constexpr int Stock = 21;
constexpr int FirstUpper = 13;
constexpr int FirstLower = 17;

struct Cell {
    int pile, column, row;
};

// The tableau runs clockwise round the two foundation rows; the stock sits in the top left
// corner.
constexpr Cell Layout[] = {
    {21, 1, 1}, {1, 2, 1},  {2, 3, 1},  {3, 4, 1},  {4, 5, 1},  {12, 1, 2}, {13, 2, 2},
    {14, 3, 2}, {15, 4, 2}, {16, 5, 2}, {5, 6, 2},  {11, 1, 3}, {17, 2, 3}, {18, 3, 3},
    {19, 4, 3}, {20, 5, 3}, {6, 6, 3},  {10, 2, 4}, {9, 3, 4},  {8, 4, 4},  {7, 5, 4},
};

// The upper foundations build down from the Kings, the lower ones up from the Aces.
PileSpec SpecFor(const Table& t, int p) {
    if (p <= t.LastTableau) return {.emptyRank = EmptyRank::Never, .dropRule = DropRule::UpOrDown};
    if (p < FirstLower) return {.emptyRank = EmptyRank::Never, .dropRule = DropRule::DownInSuit};
    if (p <= t.LastFoundation)
        return {.emptyRank = EmptyRank::Never, .dropRule = DropRule::UpInSuit};
    return {.emptyMark = t.MaxShuffles > 0 ? EmptyMark::Ring : EmptyMark::Plain,
            .emptyRank = EmptyRank::Never};
}

void SetPiles(Table& t) {
    for (const Cell& c : Layout) {
        PileSpec spec = SpecFor(t, c.pile);
        spec.left = ColumnX(t, 6, c.column);
        spec.dropRight = ColumnX(t, 6, c.column + 1);
        spec.top = RowY(t, 4, c.row);
        spec.dropBottom = RowY(t, 4, c.row + 1);
        SetPile(t, c.pile, spec);
    }
}

// The foundation a first-deck Ace or King starts, 0 for every other card.
int FoundationOf(int card) {
    if (card > 52) return 0;
    int suit = CardLibrary::GetCardSuit(card) - 1;
    switch (CardLibrary::GetCardValue(card)) {
        case 13:
            return FirstUpper + suit;
        case 1:
            return FirstLower + suit;
        default:
            return 0;
    }
}

bool IsTopRow(int p) {
    return p >= 1 && p <= 4;
}
bool IsBottomRow(int p) {
    return p >= 7 && p <= 10;
}

bool FarSide(int from, int to) {
    bool toUpper = to >= FirstUpper && to < FirstLower;
    bool toLower = to >= FirstLower && to <= 20;
    return (toUpper && IsBottomRow(from)) || (toLower && IsTopRow(from));
}

}  // namespace

void DealStHelena(Table& t) {
    t.RedealsDone = 0;
    SetPiles(t);
    DrawTableMarks(t);
    int next = 1;
    for (int d = 1; d <= t.CardTotal; ++d) {
        int card = t.Deck[static_cast<size_t>(d)];
        t.Lib.SetCardStatus(card, true);
        int pile = FoundationOf(card);
        if (pile == 0) {
            pile = next;
            next = next % 12 + 1;
        }
        AddCardToPile(t, card, pile, false);
    }
}

bool StHelenaMoveRefused(const Table& t, int, int from, int to) {
    return t.RedealsDone == 0 && FarSide(from, to);
}

// A drag to the far side never gets here (the drop refuses it); a double click does.
void StHelenaAfterMove(Table& t) {
    if (t.UndoLog.empty()) return;
    const MoveRecord& last = t.UndoLog.back();
    if (last.Kind != MoveKind::Single ||
        !StHelenaMoveRefused(t, last.Card, last.FromPile, last.ToPile))
        return;
    Undo(t);
    // The move was never allowed, so it cannot be redone either.
    if (!t.RedoLog.empty()) t.RedoLog.pop_back();
    SyncUndoMenu(t);
}

void StHelenaTableClicked(Table& t, double x, double y) {
    t.LibDrag.Abort();
    if (CountRedeal(t, x, y)) GatherAndRedeal(t);
}

void GatherAndRedeal(Table& t) {
    const Pile& stock = t.PileAt(Stock);
    std::vector<int> gathered = GatherPiles(t, 1, 12, Stock);
    int p = 1;
    for (auto it = gathered.rbegin(); it != gathered.rend(); ++it) {
        t.Lib.DealCard(*it, stock.Left, stock.Top);
        AddCardToPile(t, *it, p, true);
        p = p % 12 + 1;
    }
    ClearMoveLogs(t);
}

}  // namespace cw
