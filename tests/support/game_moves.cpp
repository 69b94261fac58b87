#include "support/game_moves.h"

#include <algorithm>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "support/fixtures.h"
#include "support/playout.h"
#include "support/session_fixture.h"

namespace cw::test {

void SetUpAlone(Table& t, int game) {
    t.GameSection = GameName(game);
    SetUpGame(t, game);
}

void DealAlone(Table& t, bool autoPlay) {
    t.AutoPlay = autoPlay;
    t.Lib.SetOffSet(t.FaceUpOffset);
    DealGame(t);
}

void StackStockTop(Table& t, const std::string& names) {
    std::vector<int> named = CardsFromNames(names);
    std::vector<int> deck;
    for (int card = 1; card <= t.CardTotal; ++card)
        if (std::find(named.begin(), named.end(), card) == named.end()) deck.push_back(card);
    deck.insert(deck.end(), named.rbegin(), named.rend());
    for (size_t i = 0; i < deck.size(); ++i) t.Deck[i + 1] = static_cast<int16_t>(deck[i]);
}

namespace {

void PlacePoint(const Table& t, int pile, int& x, int& y) {
    int top = TopCard(t, pile);
    const Pile& p = t.PileAt(pile);
    x = top ? t.Lib.GetCardX(top) : p.Left;
    y = top ? t.Lib.GetCardY(top) : p.Top;
}

}  // namespace

void DragTo(Table& t, int card, int pile) {
    int x, y;
    PressPoint(t, card, x, y);
    int grabX = x - t.Lib.GetCardX(card);
    int grabY = y - t.Lib.GetCardY(card);
    int toX, toY;
    PlacePoint(t, pile, toX, toY);
    MousePress(t, MouseButton::Left, x, y);
    MouseMove(t, toX + grabX, toY + grabY);
    MouseRelease(t, MouseButton::Left, toX + grabX, toY + grabY);
}

void PressPile(Table& t, int pile) {
    int x, y;
    PlacePoint(t, pile, x, y);
    MousePress(t, MouseButton::Left, x + 5, y + 4);
    MouseRelease(t, MouseButton::Left, x + 5, y + 4);
}

bool PressStartsDrag(Table& t, int card) {
    int x, y;
    PressPoint(t, card, x, y);
    MousePress(t, MouseButton::Left, x, y);
    bool started = t.Drag != DragMode::None;
    MouseRelease(t, MouseButton::Left, x, y);
    return started;
}

std::string PlayoutKeepsItsPromises(int game, uint64_t seed, int steps) {
    SessionFixture f(seed);
    if (!f.session->OpenTable(game)) return "the table did not open";
    f.session->NewGame();
    return PlayoutRoundTrip(f.table(), seed * 7919 + static_cast<uint64_t>(game), steps);
}

}  // namespace cw::test
