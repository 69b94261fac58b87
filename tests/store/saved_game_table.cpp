#include "store/saved_game_table.h"

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"

namespace cw::test {

namespace {

void SetPile(Table& t, int p, int left, int right, int top, int bottom, int fanDown, int mark,
             int emptyRank, int dropRule, bool autoSource) {
    Pile& pile = t.PileAt(p);
    pile.Left = static_cast<int16_t>(left);
    pile.DropRight = static_cast<int16_t>(right);
    pile.Top = static_cast<int16_t>(top);
    pile.DropBottom = static_cast<int16_t>(bottom);
    pile.FanDown = static_cast<int16_t>(fanDown);
    pile.EmptyMark = static_cast<EmptyMark>(mark);
    pile.EmptyRank = static_cast<EmptyRank>(emptyRank);
    pile.DropRule = static_cast<DropRule>(dropRule);
    pile.AutoSource = autoSource;
}

// The top `count` cards of `from` moved onto `to` in their order, logged as a block.
void MoveBlockOf(Table& t, int count, int from, int to) {
    const Pile& source = t.PileAt(from);
    std::vector<int> cards;
    for (int k = source.CardCount - count + 1; k <= source.CardCount; ++k)
        cards.push_back(source.Cards[static_cast<size_t>(k)]);
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        TakeTopCard(t, *it, true);
        LogMove(t, MoveKind::Single, *it, from, to);
    }
    for (int card : cards) AddCardToPile(t, card, to, true);
    LogMove(t, MoveKind::Block, count, from, to);
}

void MoveTop(Table& t, int from, int to) {
    int card = TopCard(t, from);
    LogMove(t, MoveKind::Single, card, from, to);
    TakeTopCard(t, card, true);
    AddCardToPile(t, card, to, true);
}

}  // namespace

void SetUpKlondikeTable(Table& t) {
    t.GameNumber = 1;
    t.GameSection = "Klondike";
    t.CardTotal = 52;
    t.ColumnCount = 7;
    t.FirstTableau = 1;
    t.LastTableau = 7;
    t.FirstFoundation = 8;
    t.LastFoundation = 11;
    t.StockPile = 12;
    t.WastePile = 13;
    t.FaceUpOffset = 18;
    t.FaceDownOffset = 6;
    t.CountsRedeals = false;
    ResetPiles(t, 13);
    const int h = t.host.TableSize().height;
    for (int p = 1; p <= 7; ++p)
        SetPile(t, p, ColumnX(t, 7, p), ColumnX(t, 7, p + 1), 102, h, 1, 0, 13, 2, true);
    for (int p = 8; p <= 11; ++p)
        SetPile(t, p, ColumnX(t, 7, p - 4), ColumnX(t, 7, p - 3), 3, 102, 0, 1, 1, 1, false);
    SetPile(t, 12, ColumnX(t, 7, 1), ColumnX(t, 7, 2), 3, 102, 0, 2, 14, 0, false);
    SetPile(t, 13, ColumnX(t, 7, 2), ColumnX(t, 7, 3), 3, 102, 0, 3, 14, 0, true);
    for (int p = 1; p <= 13; ++p) {
        const Pile& pile = t.PileAt(p);
        if (pile.EmptyMark != EmptyMark::None)
            t.Lib.DrawSymbol(static_cast<int>(pile.EmptyMark), pile.Left, pile.Top);
    }
}

void DealKlondikeTable(Table& t) {
    size_t d = 1;
    auto deal = [&](int p, bool faceUp) {
        int card = t.Deck[d++];
        t.Lib.SetCardStatus(card, faceUp);
        if (!faceUp && p <= 7) {
            t.Lib.SetCardDisabled(card, true);
            ++t.PileAt(p).FaceDownCount;
        }
        AddCardToPile(t, card, p, false);
    };
    for (int r = 1; r <= 7; ++r) {
        deal(r, true);
        for (int p = r + 1; p <= 7; ++p) deal(p, false);
    }
    for (int i = 0; i < 24; ++i) deal(12, false);
}

void PlayKlondikePosition(Table& t) {
    SetUpKlondikeTable(t);
    Shuffle(t);
    DealKlondikeTable(t);
    TurnCards(t, 3, 12, 13);
    MoveTop(t, 2, 8);
    TurnUpTopCards(t);  // pile 2's face-down card comes up
    MoveTop(t, 3, 4);
    MoveBlockOf(t, 2, 4, 5);
    TurnUpTopCards(t);
    DealRound(t, {.source = 12, .first = 1, .last = 7});
    TurnOverPile(t, 13, 12);
    Undo(t);
    Undo(t);
    t.RedealsDone = 1;
}

}  // namespace cw::test
