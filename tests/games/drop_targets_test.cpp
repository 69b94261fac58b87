#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "games/catalogue.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/playout.h"

namespace cw {
namespace {

struct Game {
    int number;
    int redealsDone;
};

void Deal(Table& t, const Game& g, uint64_t seed) {
    t.random.Seed(seed);
    test::SetUpAlone(t, g.number);
    Shuffle(t);
    test::DealAlone(t, false);
    t.RedealsDone = g.redealsDone;
}

bool Press(Table& t, int card) {
    int x, y;
    test::PressPoint(t, card, x, y);
    MousePress(t, MouseButton::Left, x, y);
    MouseMove(t, x + 3, y + 3);
    return t.Drag != DragMode::None;
}

// Cards that can be picked up in the dealt position, one drag each (the bottom card of a block).
std::vector<int> Movable(const Game& g, uint64_t seed) {
    test::TestTable tt;
    Deal(tt.table, g, seed);
    std::vector<int> cards;
    for (int p = 1; p <= tt.table.PileTotal; ++p) {
        const Pile& pile = tt.table.PileAt(p);
        for (int k = 1; k <= pile.CardCount; ++k) {
            int card = pile.Cards[static_cast<size_t>(k)];
            if (!tt.table.Lib.GetCardStatus(card)) continue;
            // In a squared pile the press takes the top card, whichever card lies under it.
            if (Press(tt.table, card) &&
                std::find(cards.begin(), cards.end(), tt.table.DragCard) == cards.end())
                cards.push_back(tt.table.DragCard);
            CancelDrag(tt.table);
        }
    }
    return cards;
}

std::vector<int> Marked(const Game& g, uint64_t seed, int card) {
    test::TestTable tt;
    Deal(tt.table, g, seed);
    Press(tt.table, card);
    return DropTargets(tt.table);
}

// Whether a release over the pile's top card, or its empty place, leaves the card there.
bool ReleaseKeeps(const Game& g, uint64_t seed, int card, int pile) {
    test::TestTable tt;
    Table& t = tt.table;
    Deal(t, g, seed);
    size_t before = t.UndoLog.size();
    test::DragTo(t, card, pile);
    EXPECT_EQ(test::CheckInvariants(t), "");
    // A block logs its top card first.
    return t.UndoLog.size() > before && t.UndoLog[before].ToPile == pile;
}

TEST(DropTargets, MarkedPilesAreExactlyThoseWhereAReleaseKeepsTheCards) {
    const Game games[] = {{1, 0}, {10, 0}, {11, 0}, {13, 0}, {13, 1}, {22, 0}, {27, 0}};
    for (const Game& g : games) {
        int kept = 0, refused = 0;
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            for (int card : Movable(g, seed)) {
                std::vector<int> marked = Marked(g, seed, card);
                test::TestTable probe;
                Deal(probe.table, g, seed);
                for (int p = 1; p <= probe.table.PileTotal; ++p) {
                    SCOPED_TRACE(std::string(GameName(g.number)) + " redeals " +
                                 std::to_string(g.redealsDone) + " seed " + std::to_string(seed) +
                                 " card " + test::CardName(card) + " pile " + std::to_string(p));
                    bool keeps = ReleaseKeeps(g, seed, card, p);
                    bool isMarked = std::find(marked.begin(), marked.end(), p) != marked.end();
                    EXPECT_EQ(isMarked, keeps);
                    (keeps ? kept : refused)++;
                }
            }
        }
        EXPECT_GT(kept, 0) << GameName(g.number);
        EXPECT_GT(refused, 0) << GameName(g.number);
    }
}

TEST(DropTargets, NothingIsMarkedWhileNothingIsHeld) {
    test::TestTable tt;
    Deal(tt.table, {1, 0}, 1);
    EXPECT_TRUE(DropTargets(tt.table).empty());
}

}  // namespace
}  // namespace cw
