#include "core/piles.h"

namespace cw {

void AddCardToPile(Table& t, int card, int p, bool dropped) {
    Pile& pile = t.PileAt(p);
    int n = pile.CardCount + 1;
    pile.CardCount = static_cast<int16_t>(n);
    pile.Cards[static_cast<size_t>(n)] = static_cast<int16_t>(card);
    t.Lib.SetUser2(card, p);
    t.Lib.SetUser3(card, n);
    if (n > 1) t.Lib.AdjustCardBlocked(pile.Cards[static_cast<size_t>(n - 1)], true);
    int x = pile.Left + (n - 1) * pile.StepX;
    int y = n > pile.FaceDownCount
                ? pile.Top + pile.FaceDownCount * t.FaceDownOffset +
                      (n - pile.FaceDownCount - 1) * pile.FanDown * t.FaceUpOffset
                : pile.Top + (n - 1) * pile.FanDown * t.FaceDownOffset;
    if (dropped)
        t.Lib.ReturnDrag(card, x, y);
    else
        t.Lib.DealCard(card, x, y);
}

void TakeTopCard(Table& t, int card, bool erase) {
    Pile& pile = t.PileOf(card);
    int k = t.Lib.GetUser3(card);
    if (k > 1) t.Lib.AdjustCardBlocked(pile.Cards[static_cast<size_t>(k - 1)], false);
    pile.Cards[static_cast<size_t>(k)] = 0;
    pile.CardCount = static_cast<int16_t>(pile.CardCount - 1);
    if (erase) t.Lib.RemoveCard(card);
}

int TopCard(const Table& t, int p) {
    const Pile& pile = t.PileAt(p);
    return pile.Cards[static_cast<size_t>(pile.CardCount)];
}

int PileAtPoint(const Table& t, int x, int y) {
    for (int p = 1; p <= t.PileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        if (pile.Left <= x && x <= pile.DropRight && pile.Top <= y && y <= pile.DropBottom)
            return p;
    }
    return 0;
}

namespace {
// The free space shared in n + 1 equal gaps, one at each edge.
int Gap(int extent, int n, int cardExtent) {
    return (extent - n * cardExtent) / (n + 1);
}
}  // namespace

int ColumnX(const Table& t, int n, int k) {
    return Gap(t.host.TableSize().width, n, CardWidth) * k + (k - 1) * CardWidth;
}

int RowY(const Table& t, int n, int k) {
    return Gap(t.host.TableSize().height, n, CardHeight) * k + (k - 1) * CardHeight;
}

bool IsComplete(const Table& t) {
    if (t.FirstFoundation == 0) return false;
    int sum = 0;
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) sum += t.PileAt(f).CardCount;
    return sum == t.CardTotal;
}

void Shuffle(Table& t) {
    for (int i = 1; i <= t.CardTotal; ++i) t.Deck[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    for (int pass = 0; pass < 10; ++pass) {
        for (int i = 1; i <= t.CardTotal; ++i) {
            int j = static_cast<int>(t.random.Next() * t.CardTotal + 1);
            std::swap(t.Deck[static_cast<size_t>(i)], t.Deck[static_cast<size_t>(j)]);
        }
    }
}

void ResetPiles(Table& t, int count) {
    t.Piles.assign(static_cast<size_t>(count + 1), Pile{});
    t.PileTotal = count;
}

void DrawEmptyMark(Table& t, const Pile& pile) {
    if (int symbol = SymbolOf(pile.EmptyMark); symbol != 0)
        t.Lib.DrawSymbol(symbol, pile.Left, pile.Top);
    else if (pile.EmptyMark == EmptyMark::Back)
        t.Lib.DrawBack(t.CardBack, pile.Left, pile.Top);
}

void TurnCard(Table& t, int card, bool faceUp) {
    t.Lib.SetCardStatus(card, faceUp);
    t.Lib.DrawCard(card, t.Lib.GetCardX(card), t.Lib.GetCardY(card));
}

}  // namespace cw
