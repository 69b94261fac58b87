#include "core/move_input.h"

#include <gtest/gtest.h>

#include "core/piles.h"
#include "support/fixtures.h"
#include "support/layout.h"

namespace cw {
namespace {

using test::CardFromName;
using test::DragCardTo;
using test::DragCardToPile;
using test::GrabPoint;
using test::hookLog;
using test::LayCards;
using test::PileText;
using test::Snapshot;

constexpr int Stock = test::SmallStock;
constexpr int Waste = test::SmallWaste;

void BuildLayout(Table& t) {
    test::BuildSmallLayout(t);
    test::InstallRecordingHooks(t);
}

int Card(const char* name) {
    return CardFromName(name);
}

class MoveInput : public ::testing::Test {
protected:
    void SetUp() override { BuildLayout(tt.table); }
    Table& table() { return tt.table; }
    std::string Text(int pile) { return PileText(tt.table, pile); }

    test::TestTable tt;
};

TEST_F(MoveInput, LegalDropMovesTheCardAndLogsIt) {
    Table& t = table();
    LayCards(t, 1, "9C");
    LayCards(t, 2, "8H");
    DragCardToPile(t, Card("8H"), 1);
    EXPECT_EQ(Text(1), "9C 8H");
    EXPECT_EQ(Text(2), "");
    ASSERT_EQ(t.UndoLog.size(), 1u);
    EXPECT_EQ(t.UndoLog[0], (MoveRecord{0, static_cast<int16_t>(Card("8H")), 2, 1}));
    EXPECT_TRUE(t.Menu.mnuUndo.enabled);
    EXPECT_FALSE(t.Menu.mnuRedo.enabled);
    EXPECT_EQ(hookLog.afterMove, 1);
    EXPECT_EQ(hookLog.dragRefused, 1);
    EXPECT_EQ(t.Drag, DragMode::None);
    EXPECT_EQ(t.Lib.GetCardX(Card("8H")), 10);
    EXPECT_EQ(t.Lib.GetCardY(Card("8H")), 170);
    EXPECT_EQ(t.Lib.GetUser2(Card("8H")), 1);
    EXPECT_EQ(t.Lib.GetUser3(Card("8H")), 2);
}

TEST_F(MoveInput, IllegalDropReturnsTheCardHomeAndLogsNothing) {
    Table& t = table();
    LayCards(t, 1, "9C");
    LayCards(t, 2, "KD 8C");
    const std::string before = Snapshot(t);
    struct Case {
        const char* name;
        int x, y;
    };
    for (Case c : {Case{"onto a card it does not fit", 10, 150}, Case{"onto nothing", 600, 400},
                   Case{"onto an empty foundation", 410, 10}}) {
        SCOPED_TRACE(c.name);
        hookLog.afterMove = 0;
        DragCardTo(t, Card("8C"), c.x, c.y);
        EXPECT_EQ(Snapshot(t), before);
        EXPECT_TRUE(t.UndoLog.empty());
        EXPECT_FALSE(t.Menu.mnuUndo.enabled);
        EXPECT_EQ(hookLog.afterMove, 1);
        EXPECT_EQ(t.Lib.GetCardX(Card("8C")), t.DragHomeX);
        EXPECT_EQ(t.Lib.GetCardY(Card("8C")), t.DragHomeY);
        EXPECT_EQ(t.DragHomeY, 170);
    }
}

TEST(MoveInputNeighbours, ARefusedTargetTriesTheNextPileBeforeThePrevious) {
    struct Case {
        const char* first;
        const char* third;
        int expected;
    };
    for (Case c : {Case{"9S", "9C", 3}, Case{"9S", "9H", 1}, Case{"9H", "9D", 0}}) {
        test::TestTable fresh;
        Table& t = fresh.table;
        BuildLayout(t);
        LayCards(t, 1, c.first);
        LayCards(t, 2, "5S");
        LayCards(t, 3, c.third);
        LayCards(t, 4, "KC 8H");
        DragCardToPile(t, Card("8H"), 2);
        int expected = c.expected == 0 ? 4 : c.expected;
        EXPECT_EQ(t.Lib.GetUser2(Card("8H")), expected) << c.first << " / " << c.third;
        EXPECT_EQ(t.UndoLog.size(), c.expected == 0 ? 0u : 1u);
    }
}

TEST_F(MoveInput, ABlockNeverGoesOntoAFoundation) {
    Table& t = table();
    LayCards(t, 5, "AH 2H");
    LayCards(t, 1, "KC 3H 2S");
    const std::string before = Snapshot(t);
    DragCardToPile(t, Card("3H"), 5);
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_TRUE(t.UndoLog.empty());

    // An empty foundation refuses a block even when its first card has the right rank.
    t.SequenceRule = SequenceRule::AnyRun;
    LayCards(t, 2, "AD 5C");
    const std::string before2 = Snapshot(t);
    DragCardToPile(t, Card("AD"), 6);
    EXPECT_EQ(Snapshot(t), before2);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_EQ(hookLog.afterMove, 2);

    // The same block lands on a tableau pile.
    t.SequenceRule = SequenceRule::DownAlternateColours;
    LayCards(t, 3, "4S");
    DragCardToPile(t, Card("3H"), 3);
    EXPECT_EQ(Text(3), "4S 3H 2S");
    EXPECT_EQ(Text(1), "KC");
}

TEST_F(MoveInput, AnEmptyPileTakesOnlyItsEmptyRank) {
    Table& t = table();
    LayCards(t, 1, "2C QH");
    LayCards(t, 2, "2D KS");
    DragCardToPile(t, Card("QH"), 3);
    EXPECT_EQ(Text(3), "");
    EXPECT_EQ(Text(1), "2C QH");
    DragCardToPile(t, Card("KS"), 3);
    EXPECT_EQ(Text(3), "KS");
    EXPECT_EQ(Text(2), "2D");
    EXPECT_EQ(t.UndoLog.size(), 1u);
    DragCardToPile(t, Card("QH"), 3);
    EXPECT_EQ(Text(3), "KS QH");
}

TEST_F(MoveInput, RightButtonDoesNothing) {
    Table& t = table();
    LayCards(t, 1, "9C");
    LayCards(t, 2, "8H");
    const std::string before = Snapshot(t);
    test::Point p = GrabPoint(t, Card("8H"));
    MousePress(t, MouseButton::Right, p.x, p.y);
    EXPECT_EQ(t.Drag, DragMode::None);
    EXPECT_EQ(t.LastMouseX, p.x);
    MouseMove(t, 20, 160);
    MouseRelease(t, MouseButton::Right, 20, 160);
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_EQ(hookLog.afterMove + hookLog.dragRefused + hookLog.tableClicked, 0);

    // A left drag released with the right button stays a drag.
    MousePress(t, MouseButton::Left, p.x, p.y);
    MouseRelease(t, MouseButton::Right, 20, 160);
    EXPECT_EQ(t.Drag, DragMode::Single);
    MouseRelease(t, MouseButton::Left, 20, 152);
    EXPECT_EQ(Text(1), "9C 8H");
}

TEST_F(MoveInput, OnlyALeftDoubleClickPlaysHome) {
    Table& t = table();
    LayCards(t, Waste, "AH");
    test::Point p = GrabPoint(t, Card("AH"));
    MouseSecondPress(t, MouseButton::Right, p.x, p.y);
    EXPECT_EQ(Text(5), "");
    MouseSecondPress(t, MouseButton::Left, p.x, p.y);
    EXPECT_EQ(Text(5), "AH");
}

TEST_F(MoveInput, DoubleClickPlaysAnUncoveredCardToAFoundation) {
    Table& t = table();
    LayCards(t, Waste, "5C* AH");
    LayCards(t, 1, "9C 2H");
    LayCards(t, 2, "AD 7S");
    LayCards(t, 3, "3H* 3D*");

    auto doubleClick = [&](const char* name) {
        test::Point p = GrabPoint(t, Card(name));
        MousePress(t, MouseButton::Left, p.x, p.y);
        MouseDoubleClick(t);
    };
    doubleClick("AH");
    EXPECT_EQ(Text(5), "AH");
    EXPECT_EQ(Text(Waste), "5C*");
    ASSERT_EQ(t.UndoLog.size(), 1u);
    EXPECT_EQ(t.UndoLog[0], (MoveRecord{0, static_cast<int16_t>(Card("AH")), Waste, 5}));
    EXPECT_EQ(hookLog.afterMove, 1);

    doubleClick("2H");
    EXPECT_EQ(Text(5), "AH 2H");
    EXPECT_EQ(Text(1), "9C");

    const std::string before = Snapshot(t);
    for (const char* name : {"AD", "3D", "2H", "9C"}) {
        SCOPED_TRACE(name);
        doubleClick(name);  // covered, face down, on a foundation, no foundation takes it
        EXPECT_EQ(Snapshot(t), before);
    }
    EXPECT_EQ(t.UndoLog.size(), 2u);
    EXPECT_EQ(hookLog.afterMove, 2);

    t.FirstFoundation = t.LastFoundation = 0;
    LayCards(t, 4, "AS");
    doubleClick("AS");
    EXPECT_EQ(Text(4), "AS");
}

TEST_F(MoveInput, FractionalCoordinatesAreRounded) {
    Table& t = table();
    LayCards(t, 1, "9C");
    MousePress(t, MouseButton::Left, 80.6, 160.4);  // x 81 lies right of the card
    EXPECT_EQ(t.LastMouseX, 81);
    EXPECT_EQ(t.LastMouseY, 160);
    EXPECT_EQ(hookLog.tableClicked, 1);
    EXPECT_EQ(hookLog.x, 81);
    EXPECT_EQ(hookLog.y, 160);
    MousePress(t, MouseButton::Left, 80.4, 149.5);
    EXPECT_EQ(t.Drag, DragMode::Single);
    EXPECT_EQ(t.DragCard, Card("9C"));
    MouseRelease(t, MouseButton::Left, 80.4, 149.5);
    EXPECT_EQ(Text(1), "9C");
}

TEST_F(MoveInput, ClickInputGamesTakePressesAsClicks) {
    Table& t = table();
    LayCards(t, 1, "9C");
    LayCards(t, 2, "8H");
    t.ClickInput = true;
    test::Point p = GrabPoint(t, Card("8H"));
    MousePress(t, MouseButton::Left, p.x + 0.7, p.y);
    EXPECT_EQ(hookLog.clickPress, 1);
    EXPECT_EQ(hookLog.x, p.x + 1);
    EXPECT_EQ(t.Drag, DragMode::None);
    MouseMove(t, 20, 160);
    MouseRelease(t, MouseButton::Left, 20, 160);
    EXPECT_EQ(Text(2), "8H");
    EXPECT_EQ(t.Lib.GetCardY(Card("8H")), 150);
    EXPECT_EQ(hookLog.dragRefused + hookLog.afterMove, 0);

    t.Hooks.ClickPress = nullptr;
    MousePress(t, MouseButton::Left, p.x, p.y);
    MouseRelease(t, MouseButton::Left, 20, 160);
    EXPECT_EQ(Text(2), "8H");
    EXPECT_TRUE(t.UndoLog.empty());
}

TEST_F(MoveInput, PressesOnTheStockAndOnNothingGoToTheGame) {
    Table& t = table();
    LayCards(t, Stock, "5C* 6C*");
    test::Point p = GrabPoint(t, Card("6C"));
    MousePress(t, MouseButton::Left, p.x, p.y);
    EXPECT_EQ(hookLog.stockClicked, 1);
    EXPECT_EQ(t.Drag, DragMode::None);
    MouseRelease(t, MouseButton::Left, 300, 300);
    EXPECT_EQ(Text(Stock), "5C* 6C*");

    MousePress(t, MouseButton::Left, 600.2, 400.7);
    EXPECT_EQ(hookLog.tableClicked, 1);
    EXPECT_EQ(hookLog.x, 600);
    EXPECT_EQ(hookLog.y, 401);
    EXPECT_EQ(hookLog.afterMove + hookLog.dragRefused, 0);
}

TEST_F(MoveInput, ARefusedDragMovesNothing) {
    Table& t = table();
    LayCards(t, 1, "9C");
    LayCards(t, 2, "8H");
    hookLog.refuseDrags = true;
    DragCardToPile(t, Card("8H"), 1);
    EXPECT_EQ(hookLog.dragRefused, 1);
    EXPECT_EQ(Text(2), "8H");
    EXPECT_EQ(t.Lib.GetCardY(Card("8H")), 150);
    EXPECT_EQ(hookLog.afterMove, 0);
    EXPECT_TRUE(t.UndoLog.empty());
}

TEST_F(MoveInput, ACoveredCardOutOfSequenceCannotBeDragged) {
    Table& t = table();
    LayCards(t, 1, "KC 9H 8H");
    LayCards(t, 2, "10S");
    const std::string before = Snapshot(t);
    DragCardToPile(t, Card("9H"), 2);
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_EQ(hookLog.afterMove, 0);
    EXPECT_EQ(hookLog.dragRefused, 0);
    EXPECT_TRUE(t.UndoLog.empty());
}

// With rules that a card meets against itself (any card, same rank) its own pile must not count
// as a target: the drop would log a move that changes nothing and stop the neighbour search.
TEST(MoveInputOwnPile, ACardIsNeverMovedOntoItsOwnPile) {
    for (int rule : {-1, 16}) {
        SCOPED_TRACE("rule " + std::to_string(rule));
        test::TestTable fresh;
        Table& t = fresh.table;
        BuildLayout(t);
        for (int p = 1; p <= 4; ++p) t.PileAt(p).DropRule = static_cast<DropRule>(rule);
        LayCards(t, 1, "7S");
        LayCards(t, 2, "5C");
        LayCards(t, 3, "KD 7H");
        const std::string before = Snapshot(t);

        // Pressed and released where it lies.
        test::Point p = GrabPoint(t, Card("7H"));
        MousePress(t, MouseButton::Left, p.x, p.y);
        MouseRelease(t, MouseButton::Left, p.x, p.y);
        EXPECT_EQ(Snapshot(t), before);
        EXPECT_TRUE(t.UndoLog.empty());
        EXPECT_FALSE(t.Menu.mnuUndo.enabled);

        if (rule == 16) {
            // Refused on pile 2: the next pile is its own, so the previous one takes it.
            DragCardToPile(t, Card("7H"), 2);
            EXPECT_EQ(PileText(t, 1), "7S 7H");
            EXPECT_EQ(PileText(t, 3), "KD");
            ASSERT_EQ(t.UndoLog.size(), 1u);
            EXPECT_EQ(t.UndoLog[0], (MoveRecord{0, static_cast<int16_t>(Card("7H")), 3, 1}));
        }
    }
}

}  // namespace
}  // namespace cw
