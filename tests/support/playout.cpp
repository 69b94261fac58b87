#include "support/playout.h"

#include <random>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "support/fixtures.h"

namespace cw::test {

void PressPoint(const Table& t, int card, int& x, int& y) {
    x = t.Lib.GetCardX(card) + 5;
    y = t.Lib.GetCardY(card) + 4;
}

void Click(Table& t, int x, int y) {
    MousePress(t, MouseButton::Left, x, y);
    MouseRelease(t, MouseButton::Left, x, y);
}

void ClickCard(Table& t, int card) {
    int x, y;
    PressPoint(t, card, x, y);
    Click(t, x, y);
}

int UndoAll(Table& t) {
    int commands = 0;
    while (!t.UndoLog.empty() && commands < 100000) {
        Undo(t);
        ++commands;
    }
    return commands;
}

int RedoAll(Table& t) {
    int commands = 0;
    while (!t.RedoLog.empty() && commands < 100000) {
        Redo(t);
        ++commands;
    }
    return commands;
}

namespace {

struct Target {
    int x, y;
};

// A point over pile p: its top card, or its place when empty.
Target OverPile(const Table& t, int p) {
    int top = TopCard(t, p);
    if (top != 0) return {t.Lib.GetCardX(top) + 20, t.Lib.GetCardY(top) + 30};
    const Pile& pile = t.PileAt(p);
    return {pile.Left + 20, pile.Top + 30};
}

std::vector<int> FaceUpCards(const Table& t) {
    std::vector<int> cards;
    for (int p = 1; p <= t.PileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        for (int k = 1; k <= pile.CardCount; ++k) {
            int card = pile.Cards[static_cast<size_t>(k)];
            if (t.Lib.GetCardStatus(card)) cards.push_back(card);
        }
    }
    return cards;
}

}  // namespace

PlayoutResult RandomPlayout(Table& t, uint64_t seed, int steps, bool checkInvariants) {
    std::mt19937_64 rng(seed);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); };
    PlayoutResult result;
    for (int step = 0; step < steps && !t.GameOver; ++step) {
        size_t logBefore = t.UndoLog.size();
        int action = pick(100);
        if (action < 55) {
            std::vector<int> cards = FaceUpCards(t);
            if (!cards.empty()) {
                int card = cards[static_cast<size_t>(pick(static_cast<int>(cards.size())))];
                int x, y;
                PressPoint(t, card, x, y);
                Target to = OverPile(t, 1 + pick(t.PileTotal));
                MousePress(t, MouseButton::Left, x + 0.4, y - 0.3);
                MouseMove(t, (x + to.x) / 2.0, (y + to.y) / 2.0);
                MouseRelease(t, MouseButton::Left, to.x, to.y);
            }
        } else if (action < 70 && t.StockPile != 0) {
            Target at = OverPile(t, t.StockPile);
            MousePress(t, MouseButton::Left, at.x, at.y);
            MouseRelease(t, MouseButton::Left, at.x, at.y);
        } else if (action < 78) {
            std::vector<int> cards = FaceUpCards(t);
            if (!cards.empty()) {
                int card = cards[static_cast<size_t>(pick(static_cast<int>(cards.size())))];
                int x, y;
                PressPoint(t, card, x, y);
                MousePress(t, MouseButton::Left, x, y);
                MouseRelease(t, MouseButton::Left, x, y);
                MouseDoubleClick(t);
                MouseRelease(t, MouseButton::Left, x, y);
            }
        } else if (action < 82) {
            MousePress(t, MouseButton::Left, pick(800), pick(600));
            MouseRelease(t, MouseButton::Left, pick(800), pick(600));
        } else if (action < 94) {
            Undo(t);
        } else {
            Redo(t);
        }
        ++result.steps;
        if (t.UndoLog.size() != logBefore) ++result.moves;
        if (!checkInvariants) continue;
        std::string problems = CheckInvariants(t);
        if (!problems.empty()) {
            result.failure = "step " + std::to_string(step) + ": " + problems;
            return result;
        }
    }
    return result;
}

std::string UndoRedoRoundTrip(Table& t, const std::string& start) {
    RedoAll(t);
    std::string end = Snapshot(t);
    UndoAll(t);
    if (Snapshot(t) != start) return "undoing everything did not give back the start";
    RedoAll(t);
    if (Snapshot(t) != end) return "redoing everything did not give back the end";
    return CheckInvariants(t);
}

std::string PlayoutRoundTrip(Table& t, uint64_t seed, int steps, int minMoves) {
    UndoAll(t);
    std::string start = Snapshot(t);
    RedoAll(t);
    PlayoutResult r = RandomPlayout(t, seed, steps);
    if (!r.failure.empty()) return r.failure;
    if (r.moves <= minMoves) return "only " + std::to_string(r.moves) + " moves were made";
    return UndoRedoRoundTrip(t, start);
}

}  // namespace cw::test
