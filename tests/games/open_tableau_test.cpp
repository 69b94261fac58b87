/*
 * Tests four open games from the deal, through single drags and double clicks, to whole games
 * played to the win message, and adds random playouts and a save and reload. Layout and move tests
 * use a bare TestTable: they fill the Deck, call Deal, and often replace the position with Arrange
 * before dragging cards. The later tests go through a session, which adds settings, host messages
 * and saved games. Moves are made with simulated mouse input, so a refused move shows as a
 * position that did not change.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/playout.h"
#include "support/positions.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::Arrange;
using test::CardFromName;
using test::PileText;

// These numbers select the game in GameName, SetUpGame and OpenTable, so they have to match the
// catalogue's numbering.
constexpr int FreeCell = 11;
constexpr int BakersDozen = 12;
constexpr int SeahavenTowers = 15;
constexpr int BeleagueredCastle = 20;

// Sets up a game and deals the table's Deck without any lifecycle around it.
void Deal(Table& t, int game, bool kingOnly = true, bool autoPlay = false) {
    // The Deck must already be shuffled or stacked, because this deals it in the order it has.
    // Auto play is off by default here, so cards stay where the tests expect them instead of going
    // home after the deal.
    t.GameSection = GameName(game);
    SetUpGame(t, game);
    t.KingOnly = kingOnly;
    t.AutoPlay = autoPlay;
    DealGame(t);
}

// Drags `card` (and whatever lies on it) so that it comes to rest over the point.
void DragTo(Table& t, int card, int x, int y) {
    // The press point lies somewhere on the card, so its distance from the card's corner is added
    // to the target. A card at (100, 200) pressed at (110, 205) and sent to (300, 150) is released
    // at (310, 155), which puts its corner on the target. The move to the halfway point gives the
    // table a drag step between press and release.
    int px, py;
    test::PressPoint(t, card, px, py);
    int dx = px - t.Lib.GetCardX(card);
    int dy = py - t.Lib.GetCardY(card);
    MousePress(t, MouseButton::Left, px, py);
    MouseMove(t, (px + x) / 2.0, (py + y) / 2.0);
    MouseRelease(t, MouseButton::Left, x + dx, y + dy);
}

// Drags a card onto pile p: over its top card, or onto its place when empty.
void DragToPile(Table& t, int card, int p) {
    // TopCard gives 0 for an empty pile, which has no card to aim at, so the pile's own corner is
    // used instead. The small offsets put the dragged card's corner just inside the target rather
    // than on its edge.
    int top = TopCard(t, p);
    const Pile& pile = t.PileAt(p);
    if (top != 0)
        DragTo(t, card, t.Lib.GetCardX(top) + 3, t.Lib.GetCardY(top) + 10);
    else
        DragTo(t, card, pile.Left + 3, pile.Top + 3);
}

// Sends a complete click before the double click and a second release after it. MouseDoubleClick
// takes no position, so the press before it is what tells the table which card is meant.
void DoubleClick(Table& t, int card) {
    int x, y;
    test::PressPoint(t, card, x, y);
    MousePress(t, MouseButton::Left, x, y);
    MouseRelease(t, MouseButton::Left, x, y);
    MouseDoubleClick(t);
    MouseRelease(t, MouseButton::Left, x, y);
}

// Gathers the layout fields of a Pile, with the enums as plain ints, so that one comparison covers
// them all. The cases fill it by position, so changing the order of the members would silently
// change what each number means.
struct PileLayout {
    int left, dropRight, top, dropBottom, stepX, fanDown, emptyMark, emptyRank, dropRule;
    bool autoSource;
    bool operator==(const PileLayout&) const = default;
};

// The layouts worked out by hand for a 640 x 480 table (Seahaven Towers sizes its own table
// to 840 x 640 on a wide screen).
TEST(OpenTableauDeal, PilesLieWhereTheLayoutPutsThem) {
    struct Case {
        int game, pile;
        PileLayout expected;
    };
    // The columns can be checked by their pitch. FreeCell's are 79 apart, so pile 8 starts at 8 +
    // 7 * 79 = 561, and foundation 13 stands over column 5 at 8 + 4 * 79 = 324. Seahaven Towers
    // uses 82, so pile 10 starts at 11 + 9 * 82 = 749. Baker's Dozen stacks its foundations 115
    // apart, so pile 17 has its top at 19 + 3 * 115 = 364.
    const Case cases[] = {
        {FreeCell, 1, {8, 87, 102, 480, 0, 1, 0, 13, 2, true}},
        {FreeCell, 8, {561, 640, 102, 480, 0, 1, 0, 13, 2, true}},
        {FreeCell, 9, {8, 87, 3, 102, 0, 0, 1, 0, 0, true}},
        {FreeCell, 13, {324, 403, 3, 102, 0, 0, 4, 1, 1, false}},
        {SeahavenTowers, 10, {749, 831, 102, 640, 0, 1, 0, 13, 3, true}},
        {SeahavenTowers, 11, {257, 339, 3, 102, 0, 0, 1, 0, 0, true}},
        {SeahavenTowers, 15, {11, 93, 3, 102, 0, 0, 4, 1, 1, false}},
        {SeahavenTowers, 17, {667, 749, 3, 102, 0, 0, 4, 1, 1, false}},
        {SeahavenTowers, 18, {749, 831, 3, 102, 0, 0, 4, 1, 1, false}},
        {BakersDozen, 7, {482, 561, 3, 240, 0, 1, 0, 14, 4, true}},
        {BakersDozen, 8, {17, 87, 240, 480, 0, 1, 0, 14, 4, true}},
        {BakersDozen, 13, {457, 482, 240, 480, 0, 1, 0, 14, 4, true}},
        {BakersDozen, 14, {561, 640, 19, 134, 0, 0, 1, 1, 1, false}},
        {BakersDozen, 17, {561, 640, 364, 479, 0, 0, 1, 1, 1, false}},
        {BeleagueredCastle, 1, {17, 281, 19, 134, 14, 0, 0, 0, 4, true}},
        {BeleagueredCastle, 8, {369, 633, 364, 479, 14, 0, 0, 0, 4, true}},
        {BeleagueredCastle, 12, {281, 369, 364, 479, 0, 0, 1, 14, 1, false}},
        {BeleagueredCastle, 13, {633, 0, 479, 0, 0, 0, 0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameName(c.game)) + " pile " + std::to_string(c.pile));
        test::TestTable tt;
        Shuffle(tt.table);
        Deal(tt.table, c.game);
        const Pile& p = tt.table.PileAt(c.pile);
        const PileLayout& e = c.expected;
        // The enums are cast to int to match PileLayout, and the trace above names the game and
        // pile when the comparison fails.
        EXPECT_EQ((PileLayout{p.Left, p.DropRight, p.Top, p.DropBottom, p.StepX, p.FanDown,
                              static_cast<int>(p.EmptyMark), static_cast<int>(p.EmptyRank),
                              static_cast<int>(p.DropRule), p.AutoSource}),
                  e);
    }
}

TEST(OpenTableauDeal, EveryCardLiesFaceUpWhereTheDealPutsIt) {
    struct Case {
        int game;
        std::vector<int> counts;  // piles 1..n
    };
    // Each row adds up to 52 and has one entry for each pile, including cells and foundations that
    // start empty. Seahaven Towers deals 10 * 5 cards and puts the last two in cells 12 and 13;
    // Beleaguered Castle deals 8 * 6 and starts with an Ace on each foundation.
    const Case cases[] = {
        {FreeCell, {7, 7, 7, 7, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0}},
        {SeahavenTowers, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 1, 1, 0, 0, 0, 0, 0}},
        {BakersDozen, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0}},
        {BeleagueredCastle, {6, 6, 6, 6, 6, 6, 6, 6, 1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameName(c.game));
        test::TestTable tt;
        Table& t = tt.table;
        Shuffle(t);
        Deal(t, c.game);
        EXPECT_EQ(test::CheckInvariants(t), "");
        // This has to stop the test on a mismatch, because the loop below uses PileTotal to index
        // counts.
        ASSERT_EQ(t.PileTotal, static_cast<int>(c.counts.size()));
        for (int p = 1; p <= t.PileTotal; ++p) {
            const Pile& pile = t.PileAt(p);
            EXPECT_EQ(pile.CardCount, c.counts[static_cast<size_t>(p - 1)]) << "pile " << p;
            for (int k = 1; k <= pile.CardCount; ++k) {
                int card = pile.Cards[static_cast<size_t>(k)];
                EXPECT_TRUE(t.Lib.GetCardStatus(card));
                // A pile spreads sideways by StepX or downwards by FaceUpOffset when FanDown is 1.
                // In a Beleaguered Castle row with Left 17 and StepX 14, the sixth card lies at 17
                // + 5 * 14 = 87.
                EXPECT_EQ(t.Lib.GetCardX(card), pile.Left + (k - 1) * pile.StepX);
                EXPECT_EQ(t.Lib.GetCardY(card), pile.Top + (k - 1) * pile.FanDown * t.FaceUpOffset);
            }
        }
        // The deal must leave no moves behind, or a player could undo part of it.
        EXPECT_TRUE(t.UndoLog.empty());
        EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    }
}

// Puts the named card at a Deck position, swapping it with the card there.
void PutAt(Table& t, int position, const char* name) {
    int card = CardFromName(name);
    // The loop needs no break. If the card is met again at its new position, it is swapped with
    // itself and nothing changes.
    for (int d = 1; d <= t.CardTotal; ++d)
        if (t.Deck[static_cast<size_t>(d)] == card)
            std::swap(t.Deck[static_cast<size_t>(d)], t.Deck[static_cast<size_t>(position)]);
}

TEST(OpenTableauDeal, PilesTakeConsecutiveCardsOfTheDeck) {
    test::TestTable tt;
    Table& t = tt.table;
    test::StackDeck(t, "AC 2C 3C 4C 5C 6C 7C 8C");
    // The last three positions are fixed as well, because they show where the deal ends. None of
    // these cards is among the eight stacked clubs, so the swaps leave the front of the Deck
    // alone.
    PutAt(t, 50, "2H");
    PutAt(t, 51, "QH");
    PutAt(t, 52, "KH");
    Deal(t, FreeCell);
    EXPECT_EQ(PileText(t, 1), "AC 2C 3C 4C 5C 6C 7C");
    // The first seven piles take 4 * 7 + 3 * 6 = 46 cards, so pile 8 gets positions 47 to 52 and
    // ends with the King.
    EXPECT_EQ(TopCard(t, 8), CardFromName("KH"));
    test::TestTable sea;
    // The Deck is copied after FreeCell was dealt from it, so the checks below also rely on a deal
    // leaving the Deck's order as it was. Here position 50 ends pile 10, and 51 and 52 go to the
    // cells.
    sea.table.Deck = t.Deck;
    Deal(sea.table, SeahavenTowers);
    EXPECT_EQ(PileText(sea.table, 1), "AC 2C 3C 4C 5C");
    EXPECT_EQ(PileText(sea.table, 12), "QH");
    EXPECT_EQ(PileText(sea.table, 13), "KH");
    EXPECT_EQ(TopCard(sea.table, 10), CardFromName("2H"));
}

TEST(BakersDozenDeal, KingsSinkToTheBottomOfTheirPiles) {
    struct Case {
        const char* dealt;
        const char* shown;
    };
    // The results match Kings being sent to the bottom one at a time from the bottom up, so the
    // last King found ends lowest. From QC KC 3C KD, moving KC gives KC QC 3C KD, and moving KD
    // then gives KD KC QC 3C. The other cards keep their order.
    const Case cases[] = {
        {"QC KC 3C KD", "KD KC QC 3C"}, {"2C KC 3C KD", "KD KC 2C 3C"},
        {"KC 2C 3C 4C", "KC 2C 3C 4C"}, {"2C 3C 4C KC", "KC 2C 3C 4C"},
        {"2C KC KD KH", "KH KD KC 2C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealt);
        test::TestTable tt;
        Table& t = tt.table;
        test::StackDeck(t, c.dealt);
        Deal(t, BakersDozen);
        EXPECT_EQ(PileText(t, 1), c.shown);
        EXPECT_EQ(test::CheckInvariants(t), "");
        const Pile& pile = t.Piles[1];
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(t.Lib.GetCardY(pile.Cards[static_cast<size_t>(k)]), 3 + (k - 1) * 16);
        // The top card is drawn last, over the others.
        const auto& order = t.Lib.PaintOrder();
        // Gives a card's place in the paint order, or -1 when it is not among the shown cards. A
        // higher place means the card is drawn later, over the earlier ones.
        auto at = [&](int card) {
            for (int i = 0; i < t.Lib.ShownCount(); ++i)
                if (order[static_cast<size_t>(i)] == card) return i;
            return -1;
        };
        EXPECT_GT(at(pile.Cards[4]), at(pile.Cards[3]));
        EXPECT_GT(at(pile.Cards[3]), at(pile.Cards[1]));
    }
}

TEST(BakersDozen, AnEmptiedPileTakesNothing) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, BakersDozen);
    // Arrange replaces the dealt position, and piles it does not name end up empty. The second
    // call below depends on this to clear pile 1.
    Arrange(t, {{1, "5C"}, {2, "6D 4H"}});
    // 5C cannot go on 4H because piles build downwards, while 4H fits on 5C in the next step.
    DragToPile(t, CardFromName("5C"), 2);
    EXPECT_EQ(PileText(t, 2), "6D 4H");
    DragToPile(t, CardFromName("4H"), 1);
    EXPECT_EQ(PileText(t, 1), "5C 4H");
    DragToPile(t, CardFromName("5C"), 2);  // covered: only top cards move
    EXPECT_EQ(PileText(t, 1), "5C 4H");
    Arrange(t, {{2, "6D"}, {3, "5S"}});
    DragToPile(t, CardFromName("5S"), 1);
    EXPECT_EQ(PileText(t, 1), "");
    EXPECT_EQ(PileText(t, 3), "5S");
}

// A run of alternating colours on pile 1, with every cell empty and pile 3 the only empty
// column: King Only decides whether the empty column adds to the run length.
TEST(FreeCellRuns, FreeCellsAndEmptyColumnsLimitTheRun) {
    // The limit is one card for each empty cell, one for an empty column that takes any card, and
    // one more. With four cells and pile 3 open that gives 4 + 1 + 1 = 6, and under King Only the
    // column drops out, leaving 5. Each target fits the head of its run in rank and colour, so
    // only the length can refuse the move.
    struct Case {
        bool kingOnly;
        int length;
        const char* target;
        bool moves;
    };
    const Case cases[] = {
        {false, 6, "9C", true}, {false, 7, "10D", false}, {true, 6, "9C", false},
        {true, 5, "8D", true},  {true, 1, "4D", true},
    };
    const char* run = "9S 8H 7C 6D 5S 4H 3C";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.kingOnly ? " King Only" : ""));
        test::TestTable tt;
        Table& t = tt.table;
        Shuffle(t);
        Deal(t, FreeCell, c.kingOnly);
        Arrange(t, {{1, std::string("KD ") + run},
                    {2, c.target},
                    {4, "KS"},
                    {5, "KH"},
                    {6, "QS"},
                    {7, "QH"},
                    {8, "JC"}});
        // Pile 1 holds KD and the seven cards of the run, so a run of length n starts at card 9 -
        // n. For length 6 that is card 3, 8H, which fits on 9C.
        int head = t.Piles[1].Cards[static_cast<size_t>(9 - c.length)];
        DragToPile(t, head, 2);
        // A run moves whole or not at all. With length 6, pile 2 grows to 7 cards and pile 1 keeps
        // 2; a refused run leaves 1 and 8.
        EXPECT_EQ(t.Piles[2].CardCount, c.moves ? c.length + 1 : 1) << test::Snapshot(t);
        EXPECT_EQ(t.Piles[1].CardCount, c.moves ? 8 - c.length : 8);
        // Only a report containing "blocked" fails here, since this is an arranged position and
        // not a full deal.
        EXPECT_EQ(test::CheckInvariants(t).find("blocked"), std::string::npos);
        // The drag must be over after a refused drop too, or the next press would start in the
        // middle of it.
        EXPECT_EQ(t.Drag, DragMode::None);
    }
}

TEST(FreeCellRuns, ARunNeverGoesIntoACell) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, FreeCell, false);
    Arrange(t, {{1, "KD 5S 4H"}, {2, "KC"}});
    // 4H lies on 5S and comes along, so this drag carries two cards and the cell refuses it. Once
    // 4H has gone to a cell by itself, 5S can move alone.
    DragToPile(t, CardFromName("5S"), 9);
    EXPECT_EQ(PileText(t, 1), "KD 5S 4H");
    DragToPile(t, CardFromName("4H"), 9);
    EXPECT_EQ(PileText(t, 9), "4H");
    DragToPile(t, CardFromName("5S"), 10);
    EXPECT_EQ(PileText(t, 10), "5S");
    DragToPile(t, CardFromName("KD"), 11);
    DragToPile(t, CardFromName("4H"), 11);  // a cell holds one card
    EXPECT_EQ(PileText(t, 11), "KD");
    EXPECT_EQ(PileText(t, 9), "4H");
}

TEST(SeahavenTowers, EveryFoundationTakesTheCardThatFits) {
    struct Case {
        int foundation;
        const char* base;  // already on the foundation
        const char* card;  // on pile 1
        bool lands;
    };
    // An Ace may start any of the empty foundations, whatever its suit. After that the pile takes
    // the next rank of the same suit, so the refused cases are a skipped rank (3C on AC), a start
    // without an Ace (2S) and a wrong suit (2D on AC).
    const Case cases[] = {
        {15, "", "AS", true},    {16, "AD", "2D", true}, {17, "", "AH", true},
        {17, "AS", "2S", true},  {18, "", "AC", true},   {18, "AC 2C", "3C", true},
        {18, "AC", "3C", false}, {17, "", "2S", false},  {18, "AC", "2D", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.foundation) + " " + c.card);
        test::TestTable tt;
        Table& t = tt.table;
        Shuffle(t);
        Deal(t, SeahavenTowers);
        Arrange(t, {{c.foundation, c.base}, {1, std::string("KH ") + c.card}});
        int card = CardFromName(c.card);
        DragToPile(t, card, c.foundation);
        // User2 holds the number of the pile a card belongs to, so a refused card still reads 1.
        EXPECT_EQ(t.Lib.GetUser2(card), c.lands ? c.foundation : 1);
        // A double click finds the same foundation when its base decides.
        if (!c.lands || std::string(c.base).empty()) continue;
        // The card has to be back on pile 1 before the double click. If the undo failed, the card
        // would still be on the foundation and the last check would pass without any move. Cases
        // with an empty base are skipped because an Ace fits more than one foundation.
        Undo(t);
        ASSERT_EQ(t.Lib.GetUser2(card), 1);
        DoubleClick(t, card);
        EXPECT_EQ(t.Lib.GetUser2(card), c.foundation);
    }
}

TEST(BeleagueredCastle, TheDealCannotBeTakenBackAndTheAcesStay) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, BeleagueredCastle);
    // The foundations have fixed suits here, clubs, diamonds, hearts and spades on piles 9 to 12.
    for (int f = 9; f <= 12; ++f)
        EXPECT_EQ(PileText(t, f), std::vector<const char*>({"AC", "AD", "AH", "AS"})[f - 9]);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    EXPECT_EQ(t.Piles[13].CardCount, 0);
    // Pressing an Ace starts no drag, and releasing it on a row moves nothing.
    DragToPile(t, CardFromName("AH"), 1);
    EXPECT_EQ(PileText(t, 11), "AH");
    EXPECT_TRUE(t.UndoLog.empty());

    // Above the Ace, a foundation card may go back to a row: 2C fits on 3D and lies third there,
    // two steps of 14 from the row's left edge. The Ace itself stays.
    Arrange(t, {{9, "AC 2C"}, {1, "5H 3D"}, {2, "4S"}, {10, "AD"}});
    DragToPile(t, CardFromName("2C"), 1);
    EXPECT_EQ(PileText(t, 1), "5H 3D 2C");
    EXPECT_EQ(t.Lib.GetCardX(CardFromName("2C")), t.Piles[1].Left + 2 * 14);
    DragToPile(t, CardFromName("AC"), 2);
    EXPECT_EQ(PileText(t, 9), "AC");
    EXPECT_TRUE(t.Menu.mnuUndo.enabled);
}

TEST(BeleagueredCastle, AnEmptyRowTakesAnySingleCard) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, BeleagueredCastle);
    Arrange(t, {{1, "9H 7C"}, {9, "AC"}});
    // Any rank may open an empty row, unlike in Baker's Dozen. 9H can follow because it lies
    // uncovered once 7C has left.
    DragToPile(t, CardFromName("7C"), 5);
    EXPECT_EQ(PileText(t, 5), "7C");
    DragToPile(t, CardFromName("9H"), 3);
    EXPECT_EQ(PileText(t, 3), "9H");
}

// Winning lines played through the move input, with the lifecycle around them.
struct OpenGameSession : test::SessionFixture {
    // The flag is written before OpenTable so that the table opens with auto play off; otherwise a
    // winning deal could play itself out before the test makes a move. OpenTable is checked with
    // EXPECT because GoogleTest's ASSERT macros cannot be used in a constructor.
    explicit OpenGameSession(int game) {
        settings.WriteFlag(GameName(game), "AnnAutoPlay", false);
        EXPECT_TRUE(session->OpenTable(game));
        session->NewGame();
    }
};

// Double-clicks every top card that goes home until the host shows a message or nothing moves.
void PlayOffTopDown(Table& t, const test::ScriptedHost& host) {
    // A growing undo log is the sign that a double click moved something. Passes over the piles
    // before the foundations, cells included, repeat until one of them moves nothing. The messages
    // are checked in both loops so that no more clicks are sent once the win message is up.
    for (bool played = true; played && host.messages.empty();) {
        played = false;
        for (int p = 1; p < t.FirstFoundation && host.messages.empty(); ++p) {
            int card = TopCard(t, p);
            if (card == 0) continue;
            size_t before = t.UndoLog.size();
            DoubleClick(t, card);
            played = played || t.UndoLog.size() != before;
        }
    }
}

std::vector<test::DealSlot> BeleagueredSlots() {
    // The dealing pile gives its top card (the last non-Ace of the Deck) first.
    std::vector<test::DealSlot> slots;
    // Positions run from 48 down to 1 while the rows fill in turn. Round 0 gives 48 to row 1 and
    // 41 to row 8, and round 5 gives 8 to row 1 and 1 to row 8.
    for (int r = 0; r < 6; ++r)
        for (int p = 1; p <= 8; ++p) slots.push_back({48 - 8 * r - (p - 1), p});
    return slots;
}

TEST(OpenGameSession, AKnownWinningLineEndsInTheWinMessage) {
    struct Case {
        int game;
        std::vector<test::DealSlot> slots;
        int first;
    };
    // Ten piles of five use up positions 1 to 50; the last two cards go to cells 12 and 13, as in
    // the deal.
    std::vector<test::DealSlot> seahaven = test::PileByPile(std::vector<int>(10, 5));
    seahaven.push_back({51, 12});
    seahaven.push_back({52, 13});
    const Case cases[] = {
        {FreeCell, test::PileByPile({7, 7, 7, 7, 6, 6, 6, 6}), 0},
        {SeahavenTowers, seahaven, 0},
        {BakersDozen, test::PileByPile(std::vector<int>(13, 4)), 0},
        {BeleagueredCastle, BeleagueredSlots(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameName(c.game));
        OpenGameSession f(c.game);
        Table& t = f.table();
        // The stacking comes after the constructor's NewGame and before Restart, which deals the
        // Deck again in its stacked order.
        test::StackTopDown(t, c.slots, c.first);
        f.session->Restart();
        ASSERT_EQ(test::CheckInvariants(t), "");
        ASSERT_FALSE(t.AutoPlay);
        // The first card goes home by a drag, the rest by double clicks.
        int first = 0;
        for (int p = 1; p < t.FirstFoundation && first == 0; ++p) {
            int top = TopCard(t, p);
            int rank = CardLibrary::GetCardValue(top);
            // Beleaguered Castle starts with its Aces already home, so the first card to play
            // there is a 2 and not an Ace.
            if (rank == (c.game == BeleagueredCastle ? 2 : 1)) first = top;
        }
        ASSERT_NE(first, 0) << test::Snapshot(t);
        // In Beleaguered Castle the 2 must go to the foundation of its own suit: with the first
        // one at 9, suit 3 gives 9 + 3 - 1 = 11, the hearts. In the other games the foundations
        // are still empty, so the first one takes the Ace.
        int home = t.FirstFoundation + CardLibrary::GetCardSuit(first) - 1;
        if (c.game != BeleagueredCastle) home = t.FirstFoundation;
        DragToPile(t, first, home);
        ASSERT_EQ(t.Lib.GetUser2(first), home) << test::Snapshot(t);
        PlayOffTopDown(t, f.host);
        // Exactly one message means that the win was announced once and that nothing else was
        // reported since the table was opened.
        ASSERT_EQ(f.host.messages.size(), 1u) << test::Snapshot(t);
        EXPECT_EQ(f.host.messages[0].text, "You won the game!");
        EXPECT_EQ(f.host.messages[0].title, "Congratulations!");
        EXPECT_TRUE(t.GameOver);
        EXPECT_TRUE(IsComplete(t));
        f.session->CloseDown(nullptr);
        // Playing a stacked deal through Restart must count as one win and leave no loss for the
        // game that NewGame had dealt before it.
        EXPECT_EQ(f.Setting(GameName(c.game), "AnnWins"), "1");
        EXPECT_EQ(f.Setting(GameName(c.game), "AnnLosses"), "");
    }
}

TEST(OpenGameSession, AutoPlayFinishesAWinningDealByItself) {
    for (int game : {FreeCell, BakersDozen}) {
        SCOPED_TRACE(GameName(game));
        // The plain fixture is used here because OpenGameSession would switch auto play off.
        test::SessionFixture f;
        ASSERT_TRUE(f.session->OpenTable(game));
        f.session->NewGame();
        Table& t = f.table();
        std::vector<int> sizes =
            game == FreeCell ? std::vector<int>{7, 7, 7, 7, 6, 6, 6, 6} : std::vector<int>(13, 4);
        test::StackTopDown(t, test::PileByPile(sizes));
        // Messages from the first deal are dropped, so the one counted below must come from
        // Restart, which has played the whole game by the time it returns.
        f.host.messages.clear();
        f.session->Restart();
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    }
}

// Random drags, double clicks, presses, undos and redos keep every card in one pile, and
// undoing everything gives back the position after the deal.
TEST(Playouts, OpenTableauGamesAndGolfKeepTheirInvariants) {
    // Seed 4 deals a Beleaguered Castle in which no card can move at all.
    for (int game : {FreeCell, BakersDozen, SeahavenTowers, 16, BeleagueredCastle}) {
        for (uint64_t seed : {1u, 2u, 3u, 5u, 6u, 7u}) {
            SCOPED_TRACE(std::string(GameName(game)) + " seed " + std::to_string(seed));
            // An empty string means that the playout found nothing wrong; the trace gives the game
            // and seed needed to repeat a failing run.
            EXPECT_EQ(test::PlayoutKeepsItsPromises(game, seed, 400), "");
        }
    }
}

TEST(OpenGameSession, SeahavenTowersNeedsAWideScreen) {
    test::SessionFixture f;
    // The screen size is set before OpenTable, which checks it and refuses the game with a
    // message. The second fixture shows that a wide screen gets the larger 840 x 640 table.
    f.host.screen = {640, 480};
    EXPECT_FALSE(f.session->OpenTable(SeahavenTowers));
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text,
              "Seahaven Towers requires a screen resolution of at least 800 x 600."
              "  Use your desktop's display settings to change your resolution.");
    EXPECT_EQ(f.host.messages[0].title, "Sorry!");
    EXPECT_EQ(f.table().Close, CloseReason::NotOpened);
    test::SessionFixture wide;
    wide.host.screen = {1024, 768};
    EXPECT_TRUE(wide.session->OpenTable(SeahavenTowers));
    EXPECT_EQ(wide.host.table.width, 840);
    EXPECT_EQ(wide.host.table.height, 640);
}

// A game left unfinished with saving on comes back card for card, with its move logs.
TEST(OpenGameSession, AnUnfinishedGameComesBackAsItWasLeft) {
    for (int game : {FreeCell, BakersDozen, SeahavenTowers, 16, BeleagueredCastle}) {
        SCOPED_TRACE(GameName(game));
        test::SessionFixture f(3);
        ASSERT_TRUE(f.session->OpenTable(game));
        f.session->NewGame();
        test::RandomPlayout(f.table(), 11, 80);
        // The playout must stop short of a win, since a finished game would leave nothing to
        // resume.
        ASSERT_FALSE(f.table().GameOver);
        std::string left = test::Snapshot(f.table());
        // The logs are copied because the table they belong to is closed and reopened before they
        // are compared.
        std::vector<MoveRecord> undo = f.table().UndoLog;
        std::vector<MoveRecord> redo = f.table().RedoLog;
        f.session->CloseDown(nullptr);
        f.Reopen();
        ASSERT_TRUE(f.session->OpenTable(game));
        // With a saved game present, NewGame brings that position back instead of dealing a new
        // one, and the interrupted game does not count as a loss.
        f.session->NewGame();
        EXPECT_EQ(test::Snapshot(f.table()), left);
        EXPECT_EQ(f.table().UndoLog, undo);
        EXPECT_EQ(f.table().RedoLog, redo);
        EXPECT_EQ(f.Setting(GameName(game), "AnnLosses"), "");
    }
}

}  // namespace
}  // namespace cw
