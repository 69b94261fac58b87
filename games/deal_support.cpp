#include "games/deal_support.h"

#include <cmath>

#include "core/piles.h"

namespace cw {

void Dealer::Deal(int pile, bool faceUp, bool disabled, bool counted) {
    int card = t_.Deck[static_cast<size_t>(d_++)];
    t_.Lib.SetCardStatus(card, faceUp);
    if (disabled) t_.Lib.SetCardDisabled(card, true);
    Pile& p = t_.PileAt(pile);
    if (counted) p.FaceDownCount = static_cast<int16_t>(p.FaceDownCount + 1);
    AddCardToPile(t_, card, pile, false);
}

void SetPile(Table& t, int p, const PileSpec& s) {
    Pile& pile = t.PileAt(p);
    pile.Left = static_cast<int16_t>(s.left);
    pile.DropRight = static_cast<int16_t>(s.dropRight);
    pile.Top = static_cast<int16_t>(s.top);
    pile.DropBottom = static_cast<int16_t>(s.dropBottom);
    pile.StepX = static_cast<int16_t>(s.stepX);
    pile.FanDown = static_cast<int16_t>(s.fanDown);
    pile.EmptyMark = s.emptyMark;
    pile.EmptyRank = s.emptyRank;
    pile.DropRule = s.dropRule;
    pile.AutoSource = s.autoSource;
}

PileArea ColumnArea(const Table& t, int columns, int column, int top, int bottom) {
    return {ColumnX(t, columns, column), ColumnX(t, columns, column + 1), top, bottom};
}

void SetPile(Table& t, int p, const PileArea& a, const PileRules& r) {
    SetPile(t, p,
            PileSpec{a.left, a.dropRight, a.top, a.dropBottom, r.stepX, r.fanDown, r.emptyMark,
                     r.emptyRank, r.dropRule, r.autoSource});
}

std::vector<int> GatherPiles(Table& t, int first, int last, int toPile) {
    const Pile& to = t.PileAt(toPile);
    std::vector<int> cards;
    for (int p = first; p <= last; ++p) {
        while (t.PileAt(p).CardCount > 0) {
            int card = TopCard(t, p);
            cards.push_back(card);
            TakeTopCard(t, card, false);
            t.Lib.ReturnDrag(card, to.Left, to.Top);
            t.Lib.RemoveCard(card);
        }
    }
    return cards;
}

namespace {

void DrawFrame(Table& t, int first, int last, int columns, int rows) {
    if (first < 1 || last < 1 || first > t.PileTotal || last > t.PileTotal) return;
    int mx = static_cast<int>(std::lround(ColumnX(t, columns, 1) / 2.0));
    int my = RowY(t, rows, 1) / 2;
    const Pile& a = t.PileAt(first);
    const Pile& b = t.PileAt(last);
    t.Lib.DrawOutline(
        Rect{a.Left - mx, a.Top - my, b.Left + CardWidth + mx, b.Top + CardHeight + my});
}

}  // namespace

void DrawPileMarks(Table& t) {
    for (int p = 1; p <= t.PileTotal; ++p) {
        DrawEmptyMark(t, t.PileAt(p));
    }
}

void DrawOutline(Table& t, const Outline& o) {
    switch (o.span) {
        case OutlineSpan::None:
            break;
        case OutlineSpan::Tableau:
            DrawFrame(t, t.FirstTableau, t.LastTableau, o.columns, o.rows);
            break;
        case OutlineSpan::Foundations:
            DrawFrame(t, t.FirstFoundation, t.LastFoundation, o.columns, o.rows);
            break;
        case OutlineSpan::FoundationsToPile8:
            DrawFrame(t, t.FirstFoundation, 8, o.columns, o.rows);
            break;
    }
}

void DrawTableMarks(Table& t) {
    if (t.Hooks.DrawTableMarks)
        t.Hooks.DrawTableMarks(t);
    else
        DrawPileMarks(t);
}

void OpenWaste(Table& t, int stock, int waste) {
    int card = TopCard(t, stock);
    if (card == 0) return;
    t.Lib.SetCardDisabled(card, false);
    t.Lib.SetCardStatus(card, true);
    TakeTopCard(t, card, true);
    AddCardToPile(t, card, waste, true);
}

}  // namespace cw
