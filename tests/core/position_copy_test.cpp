#include <gtest/gtest.h>

#include <string>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "support/fixtures.h"
#include "support/numbered_deal.h"
#include "support/playout.h"

namespace cw {
namespace {

using test::NumberedDeal;
using test::Snapshot;

constexpr int LaBelleLucie = 23;
constexpr int LaBelleLucieRedealPile = 23;

// A table of its own holding a copy of a dealt table's position, on a host of the same size.
struct CopiedTable {
    explicit CopiedTable(const NumberedDeal& from) {
        host.table = from.host.table;
        host.screen = from.host.screen;
        static_cast<Position&>(table) = from.table;
    }
    test::ScriptedHost host;
    RandomSource random{1};
    Table table{host, random};
    test::CountingEvents events{table};
};

std::string Messages(const test::ScriptedHost& host, size_t from) {
    std::string text;
    for (size_t i = from; i < host.messages.size(); ++i)
        text += host.messages[i].title + ": " + host.messages[i].text + "\n";
    return text;
}

// What the two tables would let a player see or do differently.
std::string Difference(const NumberedDeal& a, const CopiedTable& b) {
    const Table& s = a.table;
    const Table& t = b.table;
    if (Snapshot(s) != Snapshot(t)) return "piles:\n" + Snapshot(s) + "against\n" + Snapshot(t);
    if (!s.Lib.SameCards(t.Lib, s.CardTotal)) return "cards shown or painted differently";
    if (s.UndoLog != t.UndoLog || s.RedoLog != t.RedoLog) return "move logs";
    if (s.GameOver != t.GameOver || a.events.won != b.events.won || a.events.lost != b.events.lost)
        return "game end";
    if (s.Menu.mnuUndo.enabled != t.Menu.mnuUndo.enabled ||
        s.Menu.mnuRedo.enabled != t.Menu.mnuRedo.enabled ||
        s.Menu.cmdReDeal.visible != t.Menu.cmdReDeal.visible ||
        s.Menu.cmdReDeal.enabled != t.Menu.cmdReDeal.enabled)
        return "menus";
    return "";
}

// Plays the same seeded random steps on both tables, comparing them after each.
void PlayBoth(NumberedDeal& a, CopiedTable& b, uint64_t seed, int steps, size_t messagesBefore,
              int* moves = nullptr) {
    for (int step = 0; step < steps && !a.table.GameOver; ++step) {
        test::PlayoutResult ra =
            test::RandomPlayout(a.table, seed + static_cast<uint64_t>(step), 1);
        test::PlayoutResult rb =
            test::RandomPlayout(b.table, seed + static_cast<uint64_t>(step), 1);
        ASSERT_EQ(ra.failure, "");
        ASSERT_EQ(rb.failure, "");
        ASSERT_EQ(Difference(a, b), "") << "step " << step;
        ASSERT_EQ(Messages(a.host, messagesBefore), Messages(b.host, 0)) << "step " << step;
        if (moves) *moves += ra.moves;
    }
}

TEST(PositionCopy, ACopyAfterPlayPlaysOnAsTheOriginalInEveryGame) {
    for (int game = 1; game <= GameCount; ++game) {
        SCOPED_TRACE(GameName(game));
        NumberedDeal deal(game, 1000 + static_cast<uint32_t>(game));
        test::RandomPlayout(deal.table, 11 * static_cast<uint64_t>(game), 40);
        CopiedTable copy(deal);
        deal.random.Seed(99);
        copy.random.Seed(99);
        ASSERT_EQ(Difference(deal, copy), "");
        int moves = 0;
        PlayBoth(deal, copy, 7 * static_cast<uint64_t>(game), 150, deal.host.messages.size(),
                 &moves);
        EXPECT_GT(moves, 0) << "nothing was played after the copy";
    }
}

TEST(PositionCopy, ALaBelleLucieRedealOfACopyMixesAsTheOriginal) {
    for (bool numbered : {true, false}) {
        SCOPED_TRACE(numbered ? "with a deal number" : "without a deal number");
        NumberedDeal deal(LaBelleLucie, 4242);
        // As a restored game whose number was not kept: the random source mixes the redeal.
        if (!numbered) deal.table.DealNumber = NoDealNumber;
        // Copied after a first redeal, so that the second one is told from it.
        for (int step = 0; step < 200 && deal.table.RedealsDone == 0; ++step)
            test::RandomPlayout(deal.table, 5 + static_cast<uint64_t>(step), 1);
        ASSERT_EQ(deal.table.RedealsDone, 1);
        ASSERT_FALSE(deal.table.GameOver);
        CopiedTable copy(deal);
        deal.random.Seed(3);
        copy.random.Seed(3);
        const std::string before = Snapshot(copy.table);
        const size_t messages = deal.host.messages.size();
        for (Table* t : {&deal.table, &copy.table}) {
            const Pile& redeal = t->PileAt(LaBelleLucieRedealPile);
            test::Click(*t, redeal.Left + 30, redeal.Top + 40);
        }
        ASSERT_EQ(copy.table.RedealsDone, 2);
        EXPECT_NE(Snapshot(copy.table), before) << "the redeal moved no card";
        EXPECT_EQ(Difference(deal, copy), "");
        PlayBoth(deal, copy, 17, 60, messages);
    }
}

// A Redo under way, a drag and a suspended paint belong to the table they happen on.
TEST(PositionCopy, ACopyCarriesNoDragRedoOrSuspendedPaint) {
    NumberedDeal deal(GameNumberByName("Klondike"), 7);
    Table& t = deal.table;
    test::RandomPlayout(t, 21, 60);
    while (t.RedoLog.empty() && !t.UndoLog.empty()) Undo(t);
    ASSERT_FALSE(t.RedoLog.empty());
    int card = TopCard(t, 1);
    ASSERT_TRUE(t.Lib.GetCardStatus(card));
    int x, y;
    test::PressPoint(t, card, x, y);
    MousePress(t, MouseButton::Left, x, y);
    MouseMove(t, x + 200, y + 150);
    ASSERT_NE(t.Drag, DragMode::None);
    ASSERT_TRUE(t.LibDrag.Dragging());
    t.Redoing = true;
    t.PaintSuspended = true;

    CopiedTable copy(deal);
    Table& c = copy.table;
    EXPECT_EQ(c.Drag, DragMode::None);
    EXPECT_EQ(c.DragCard, 0);
    EXPECT_EQ(c.BlockCount, 0);
    EXPECT_FALSE(c.LibDrag.Dragging());
    EXPECT_FALSE(c.Redoing);
    EXPECT_FALSE(c.PaintSuspended);
    EXPECT_EQ(c.RedoLog, t.RedoLog);

    // Released on the copy, nothing was held: no move is made.
    const std::vector<MoveRecord> logged = c.UndoLog;
    MouseRelease(c, MouseButton::Left, x + 200, y + 150);
    EXPECT_EQ(c.UndoLog, logged);
    // Not redoing, a new move on the copy empties its redo list.
    LogMove(c, MoveKind::Single, card, 1, 2);
    EXPECT_TRUE(c.RedoLog.empty());
    EXPECT_FALSE(t.RedoLog.empty());
}

}  // namespace
}  // namespace cw
