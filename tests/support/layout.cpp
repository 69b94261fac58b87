#include "support/layout.h"

#include <sstream>

#include "core/move_input.h"
#include "core/piles.h"
#include "support/fixtures.h"

namespace cw::test {

HookLog hookLog;

PileSpec Column(int left, int top, int height, int fanDown, DropRule dropRule,
                EmptyRank emptyRank) {
    return {left,    left + CardWidth - 1, top,       top + height, 0,
            fanDown, EmptyMark::None,      emptyRank, dropRule,     false};
}

void BuildPiles(Table& t, const std::vector<PileSpec>& specs) {
    ResetPiles(t, static_cast<int>(specs.size()));
    for (size_t i = 0; i < specs.size(); ++i) SetPile(t, static_cast<int>(i) + 1, specs[i]);
}

void LayCards(Table& t, int pile, const std::string& text) {
    std::istringstream in(text);
    std::vector<std::pair<int, bool>> cards;
    for (std::string word; in >> word;) {
        bool faceDown = word.back() == '*';
        if (faceDown) word.pop_back();
        cards.emplace_back(CardFromName(word), !faceDown);
    }
    Pile& p = t.PileAt(pile);
    if (p.CardCount == 0) {
        int down = 0;
        while (down < static_cast<int>(cards.size()) && !cards[static_cast<size_t>(down)].second)
            ++down;
        p.FaceDownCount = static_cast<int16_t>(down);
    }
    for (auto [card, faceUp] : cards) {
        t.Lib.SetCardStatus(card, faceUp);
        AddCardToPile(t, card, pile, false);
    }
}

void BuildSmallLayout(Table& t) {
    t.FaceUpOffset = 20;
    t.FaceDownOffset = 5;
    t.Lib.SetOffSet(t.FaceUpOffset);
    t.SequenceRule = SequenceRule::DownAlternateColours;
    BuildPiles(t, {
                      Column(10, 150, 320, 1, DropRule::DownAlternateColours, EmptyRank::King),
                      Column(110, 150, 320, 1, DropRule::DownAlternateColours, EmptyRank::King),
                      Column(210, 150, 320, 1, DropRule::DownAlternateColours, EmptyRank::King),
                      Column(310, 150, 320, 1, DropRule::DownAlternateColours, EmptyRank::King),
                      Column(410, 10, 96, 0, DropRule::UpInSuit, EmptyRank::Ace),
                      Column(510, 10, 96, 0, DropRule::UpInSuit, EmptyRank::Ace),
                      Column(10, 10, 96, 0, DropRule::Never),
                      Column(110, 10, 96, 0, DropRule::Never),
                  });
    t.FirstTableau = 1;
    t.LastTableau = 4;
    t.ColumnCount = 4;
    t.FirstFoundation = 5;
    t.LastFoundation = 6;
    t.StockPile = SmallStock;
    t.WastePile = SmallWaste;
}

Point GrabPoint(const Table& t, int card) {
    return {t.Lib.GetCardX(card) + 10, t.Lib.GetCardY(card) + 1};
}

void DragCardTo(Table& t, int card, int x, int y) {
    Point grab = GrabPoint(t, card);
    int dx = grab.x - t.Lib.GetCardX(card);
    int dy = grab.y - t.Lib.GetCardY(card);
    MousePress(t, MouseButton::Left, grab.x, grab.y);
    MouseMove(t, (grab.x + x + dx) / 2, (grab.y + y + dy) / 2);
    MouseRelease(t, MouseButton::Left, x + dx, y + dy);
}

void DragCardToPile(Table& t, int card, int pile) {
    int top = TopCard(t, pile);
    if (top != 0) return DragCardTo(t, card, t.Lib.GetCardX(top), t.Lib.GetCardY(top));
    const Pile& p = t.PileAt(pile);
    DragCardTo(t, card, p.Left, p.Top);
}

void InstallRecordingHooks(Table& t) {
    hookLog = HookLog{};
    t.Hooks.DragRefused = [](Table&) {
        ++hookLog.dragRefused;
        return hookLog.refuseDrags;
    };
    t.Hooks.TableClicked = [](Table&, double x, double y) {
        ++hookLog.tableClicked;
        hookLog.x = x;
        hookLog.y = y;
    };
    t.Hooks.StockClicked = [](Table&) { ++hookLog.stockClicked; };
    t.Hooks.AfterMove = [](Table&) { ++hookLog.afterMove; };
    t.Hooks.ClickPress = [](Table&, int x, int y) {
        ++hookLog.clickPress;
        hookLog.x = x;
        hookLog.y = y;
    };
}

}  // namespace cw::test
