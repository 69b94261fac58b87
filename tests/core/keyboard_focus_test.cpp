#include "core/keyboard_focus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/piles.h"
#include "core/table.h"
#include "games/catalogue.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/positions.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

// A game opened and dealt in a session, with the keyboard's focus on its table.
struct FocusFixture : test::SessionFixture {
    explicit FocusFixture(int game, uint64_t seed = 1, int ruleType = 0, bool autoPlay = false)
        : SessionFixture(seed), focus(session->table) {
        const char* name = GameName(game);
        settings.WriteFlag(name, "AnnAutoPlay", autoPlay);
        settings.WriteSetting(name, "AnnRuleType", std::to_string(ruleType));
        opened = session->OpenTable(game);
        if (opened) session->NewGame();
        focus.Validate();
    }
    Table& t() { return table(); }
    // A new position dealt on the table; the messages shown so far are forgotten.
    void Restart() {
        session->Restart();
        focus.Validate();
        host.messages.clear();
    }
    // Each key as the window passes it on: the focus acts, then is checked against the table.
    void Key(TableKey key) {
        focus.Handle(key);
        focus.Validate();
    }
    void Keys(const std::string& keys) {
        for (char c : keys) {
            switch (c) {
                case '<':
                    Key(TableKey::Left);
                    break;
                case '>':
                    Key(TableKey::Right);
                    break;
                case '^':
                    Key(TableKey::Up);
                    break;
                case 'v':
                    Key(TableKey::Down);
                    break;
                case 'H':
                    Key(TableKey::Home);
                    break;
                case 'E':
                    Key(TableKey::End);
                    break;
                case 'T':
                    Key(TableKey::NextGroup);
                    break;
                case 'B':
                    Key(TableKey::PreviousGroup);
                    break;
                case ' ':
                    Key(TableKey::Activate);
                    break;
                case 'X':
                    Key(TableKey::Cancel);
                    break;
                case 'F':
                    Key(TableKey::DoubleClick);
                    break;
                default:
                    ADD_FAILURE() << "no key for " << c;
            }
        }
    }
    // Walks the focus to pile p with Home and Right; false when p cannot be reached.
    bool GoTo(int pile) {
        Key(TableKey::Home);
        for (int i = 0; i <= t().PileTotal && focus.Pile() != pile; ++i) Key(TableKey::Right);
        return focus.Pile() == pile;
    }
    KeyboardFocus focus;
    bool opened = false;
};

struct FocusCase {
    int game;
    std::string keys;
    int pile;
    int depth;
};

TEST(KeyboardFocus, MovesBetweenPilesGroupsAndCards) {
    const FocusCase cases[] = {
        // Klondike: stock 12 and waste 13, foundations 8-11 in the top row, tableau 1-7 below.
        {1, "", 12, 0},
        {1, ">", 13, 0},
        {1, ">>>", 9, 0},
        {1, "<", 12, 0},
        {1, "E", 7, 0},
        {1, "E>", 7, 0},
        {1, "EH", 12, 0},
        {1, "T", 8, 0},
        {1, "TT", 1, 0},
        {1, "TTT", 12, 0},
        {1, "B", 1, 0},
        {1, "TT>>B", 8, 0},
        {1, "TT>^", 2, 0},
        // FreeCell: cells 9-12, foundations 13-16, then the tableau, all face up.
        {11, "", 9, 0},
        {11, "T", 13, 0},
        {11, "TT>", 2, 0},
        {11, "TT^^", 1, 2},
        {11, "TT^^^^^^^^^", 1, 6},
        {11, "TT^^^v", 1, 2},
        {11, "TT^^>", 2, 0},
        // Eagle Wing's slanting tableau reads from left to right, before the foundations.
        {21, "", 1, 0},
        {21, ">>>>>>>", 8, 0},
        {21, ">>>>>>>>", 9, 0},
        {21, "T", 9, 0},
        {21, "TT", 13, 0},
        {21, "TTT", 14, 0},
        {21, "B", 14, 0},
        {21, "E", 15, 0},
        // La Belle Lucie: the redeal place at the top left, the foundations, the fans in rows.
        {23, "", 23, 0},
        {23, ">", 19, 0},
        {23, "TTT", 23, 0},
        {23, "TT>>>>>", 6, 0},
        {23, "TT^", 1, 1},
        {23, "TT^^^", 1, 2},
        // Perpetual Motion: its gathering pile is a passage and never takes the focus.
        {26, "E", 5, 0},
        {26, "H>>>>", 5, 0},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(std::string(GameName(c.game)) + " keys \"" + c.keys + "\"");
        FocusFixture f(c.game);
        ASSERT_TRUE(f.opened);
        const size_t logged = f.t().UndoLog.size();
        f.Keys(c.keys);
        EXPECT_EQ(f.focus.Pile(), c.pile);
        EXPECT_EQ(f.focus.Depth(), c.depth);
        EXPECT_EQ(f.t().UndoLog.size(), logged) << "moving the focus must not move a card";
    }
}

struct TextCase {
    int game;
    std::vector<std::pair<int, std::string>> piles;
    std::string keys;
    std::string name;
    std::string details;
};

// What assistive technology is told: the focused card or place with its pile, and the face-up
// cards there or what is held.
TEST(KeyboardFocus, TellsWhatItLiesOnAndWhatIsHeld) {
    const TextCase cases[] = {
        {1,
         {{3, "2C* 4D* 7H"}},
         "TT>>",
         "Seven of Hearts, tableau pile 3, 3 cards, 2 face down",
         "Face up: Seven of Hearts"},
        {1,
         {{1, "9C* KS QH JC"}},
         "TT^^",
         "King of Spades with 2 cards on it, tableau pile 1, 4 cards, 1 face down",
         "Face up: King of Spades, Queen of Hearts, Jack of Clubs"},
        {1,
         {{1, "KS QH JC"}},
         "TT^^ ",
         "King of Spades with 2 cards on it, tableau pile 1, 3 cards",
         "Holding King of Spades with 2 cards on it"},
        {1,
         {{12, "2C* 3C*"}},
         "",
         "Face-down card, stock, 2 cards, 2 face down",
         "No face-up cards"},
        {1, {}, ">", "Waste, empty", "No face-up cards"},
        {1, {{13, "AD"}}, "> ", "Ace of Diamonds, waste, 1 card", "Holding Ace of Diamonds"},
        {11, {{10, "10S"}}, ">", "Ten of Spades, cell 2, 1 card", "Face up: Ten of Spades"},
        {11, {}, "T", "Foundation 1, empty", "No face-up cards"},
        {10,
         {{11, "5C* 6D"}},
         "TT",
         "Six of Diamonds, reserve, 2 cards, 1 face down",
         "Face up: Six of Diamonds"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(GameName(c.game)) + " keys \"" + c.keys + "\"");
        FocusFixture f(c.game);
        test::Arrange(f.t(), c.piles);
        f.Keys(c.keys);
        EXPECT_EQ(f.focus.Describe(), c.name);
        EXPECT_EQ(f.focus.Details(), c.details);
    }
}

// Plays the card on top of some pile to a foundation with F; the focus is walked there.
bool PlayHome(FocusFixture& f, int card) {
    int pile = f.t().Lib.GetUser2(card);
    if (TopCard(f.t(), pile) != card || !f.GoTo(pile)) return false;
    size_t before = f.t().UndoLog.size();
    f.Keys("F");
    return f.t().UndoLog.size() > before;
}

TEST(KeyboardFocus, UpChoosesTheRunAndADropThatMissesTriesTheNeighbours) {
    FocusFixture f(1);
    Table& t = f.t();
    test::Arrange(t, {{1, "KS QH JC"}, {3, "QD"}, {4, "10C"}, {5, "9H"}, {12, "2C* 3C*"}});
    ASSERT_TRUE(f.GoTo(1));
    f.Keys("^^^");
    EXPECT_EQ(f.focus.Depth(), 2);
    EXPECT_EQ(f.focus.Card(), test::CardFromName("KS"));
    f.Keys(" >");
    EXPECT_TRUE(f.focus.Holding());
    f.Keys(" ");
    EXPECT_EQ(test::PileText(t, 2), "KS QH JC");
    EXPECT_EQ(test::PileText(t, 1), "");
    // The nine does not fit on the Queen; the next pile's ten takes it.
    ASSERT_TRUE(f.GoTo(5));
    f.Keys(" << ");
    EXPECT_EQ(test::PileText(t, 4), "10C 9H");
    EXPECT_EQ(test::PileText(t, 3), "QD");
    // Cancel puts a held card back where it lay.
    ASSERT_TRUE(f.GoTo(3));
    const int queen = test::CardFromName("QD");
    const int x = t.Lib.GetCardX(queen), y = t.Lib.GetCardY(queen);
    f.Keys(" TX");
    EXPECT_FALSE(f.focus.Holding());
    EXPECT_EQ(t.Lib.GetCardX(queen), x);
    EXPECT_EQ(t.Lib.GetCardY(queen), y);
    EXPECT_EQ(test::PileText(t, 3), "QD");
    EXPECT_EQ(t.UndoLog.size(), 5u);
}

TEST(KeyboardFocus, AKnownFreeCellLineIsWonByKeysAlone) {
    FocusFixture f(11);
    Table& t = f.t();
    test::StackTopDown(t, test::PileByPile({7, 7, 7, 7, 6, 6, 6, 6}));
    f.Restart();
    // The Ace of clubs goes to a cell and back, by picking up and dropping.
    ASSERT_EQ(TopCard(t, 1), test::CardFromName("AC"));
    ASSERT_TRUE(f.GoTo(1));
    f.Keys(" ");
    ASSERT_TRUE(f.focus.Holding());
    f.Keys("H>> ");
    EXPECT_EQ(TopCard(t, 11), test::CardFromName("AC"));
    f.Keys(" ");
    ASSERT_TRUE(f.focus.Holding());
    f.Keys("T ");
    EXPECT_EQ(TopCard(t, 13), test::CardFromName("AC"));
    for (int k = 1; k < 52; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(PlayHome(f, test::FoundationOrderCard(k))) << test::Snapshot(t);
    }
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
}

TEST(KeyboardFocus, AKnownKlondikeLineIsWonByKeysAlone) {
    FocusFixture f(1);
    Table& t = f.t();
    std::vector<test::DealSlot> places;
    int d = 1;
    for (int r = 1; r <= 7; ++r)
        for (int p = r; p <= 7; ++p) places.push_back({d++, p});
    // The stock holds the Aces to the Sixes, the last one dealt first; the tableau the rest,
    // each pile playing off from the top.
    test::StackTopDown(t, places, 24);
    f.Restart();
    ASSERT_TRUE(f.GoTo(12));
    for (int i = 0; i < 24; ++i) f.Keys(" ");
    EXPECT_EQ(t.PileAt(13).CardCount, 24);
    // The first Ace is carried to its foundation; the rest go up with F.
    f.Keys("> >>");
    EXPECT_TRUE(f.focus.Holding());
    f.Keys(" ");
    EXPECT_EQ(t.PileAt(9).CardCount, 1);
    for (int k = 1; k < 52; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(PlayHome(f, test::FoundationOrderCard(k))) << test::Snapshot(t);
    }
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
}

// A card picked up with Activate and dropped with Activate on another pile that takes it.
bool MoveSomeCardByKeys(FocusFixture& f, std::string& failure) {
    Table& t = f.t();
    std::vector<int> order = f.focus.Order();
    for (int from : order) {
        for (int to : order) {
            if (to == from || !f.GoTo(from)) continue;
            int card = f.focus.Card();
            if (card == 0 || !t.Lib.GetCardStatus(card)) break;
            const std::string before = test::Snapshot(t);
            const size_t logged = t.UndoLog.size();
            const int homeX = t.Lib.GetCardX(card), homeY = t.Lib.GetCardY(card);
            f.Keys(" ");
            if (!f.focus.Holding()) {
                // The game took the press as a click; what it did is the game's business.
                if (test::Snapshot(t) != before) return false;
                break;
            }
            if (!f.GoTo(to)) {
                failure =
                    "the focus did not reach pile " + std::to_string(to) + " with a card held";
                return false;
            }
            f.Keys(" ");
            if (f.focus.Holding()) {
                failure = "the card is still held after the drop";
                return false;
            }
            if (t.UndoLog.size() > logged) {
                int now = t.Lib.GetUser2(card);
                if (now == from) failure = "the move left the card on its pile";
                return failure.empty();
            }
            if (t.Lib.GetUser2(card) != from || t.Lib.GetCardX(card) != homeX ||
                t.Lib.GetCardY(card) != homeY) {
                failure = "a refused drop did not put the card back home";
                return false;
            }
        }
    }
    return false;
}

TEST(KeyboardFocus, EveryGameTakesACardPickedUpAndDroppedAndAPressOnItsStock) {
    for (const GameRecord& game : Games()) {
        SCOPED_TRACE(game.name);
        bool moved = false;
        std::string failure;
        for (uint64_t seed = 1; seed <= 12 && !moved && failure.empty(); ++seed) {
            FocusFixture f(game.number, seed);
            ASSERT_TRUE(f.opened);
            moved = MoveSomeCardByKeys(f, failure);
            EXPECT_EQ(test::CheckInvariants(f.t()), "");
        }
        EXPECT_EQ(failure, "");
        // Golf is played by clicks only: no card is ever picked up.
        EXPECT_EQ(moved, game.number != 16);

        FocusFixture f(game.number);
        Table& t = f.t();
        if (t.StockPile == 0) continue;
        ASSERT_TRUE(f.GoTo(t.StockPile));
        const std::string before = test::Snapshot(t);
        f.Keys(" ");
        if (f.focus.Holding()) {
            // Strategy's stock card is dragged like any top card; Cancel puts it back.
            EXPECT_EQ(game.number, 25);
            f.Keys("X");
            EXPECT_FALSE(f.focus.Holding());
            EXPECT_EQ(test::Snapshot(t), before);
        } else {
            EXPECT_NE(test::Snapshot(t), before) << "a press on the stock changed nothing";
        }
        EXPECT_EQ(test::CheckInvariants(t), "");
    }
}

// Seeded random keys: after every one the cards lie in their piles and the focus stands on a
// pile it may stand on. A failure names the game and the step.
TEST(KeyboardFocus, RandomKeysKeepTheTableWhole) {
    const TableKey keys[] = {
        TableKey::Left,          TableKey::Right,       TableKey::Right,    TableKey::Up,
        TableKey::Down,          TableKey::Home,        TableKey::End,      TableKey::NextGroup,
        TableKey::PreviousGroup, TableKey::Activate,    TableKey::Activate, TableKey::Activate,
        TableKey::Cancel,        TableKey::DoubleClick,
    };
    struct Run {
        int game;
        int ruleType;
    };
    const Run runs[] = {{1, 0},  {4, 0},  {5, 0},  {11, 0}, {13, 0}, {16, 0}, {17, 0}, {19, 0},
                        {21, 0}, {22, 0}, {23, 0}, {23, 1}, {25, 0}, {26, 0}, {26, 1}, {30, 0}};
    for (const Run& run : runs) {
        SCOPED_TRACE(std::string(GameName(run.game)) + " rules " + std::to_string(run.ruleType));
        FocusFixture f(run.game, 7, run.ruleType);
        f.host.messages.clear();
        std::mt19937 rng(static_cast<unsigned>(run.game * 10 + run.ruleType));
        for (int step = 0; step < 400 && f.host.messages.empty(); ++step) {
            f.Key(keys[rng() % std::size(keys)]);
            ASSERT_EQ(test::CheckInvariants(f.t()), "") << "step " << step;
            const std::vector<int> order = f.focus.Order();
            ASSERT_NE(std::find(order.begin(), order.end(), f.focus.Pile()), order.end())
                << "step " << step << ": pile " << f.focus.Pile();
            ASSERT_LT(f.focus.Depth(),
                      std::max<size_t>(1, f.focus.Reachable(f.focus.Pile()).size()));
        }
    }
}

TEST(KeyboardFocus, StrategyPlacesTheStockCardWhereTheFocusIs) {
    FocusFixture f(25);
    Table& t = f.t();
    test::StackStockTop(t, "5H AS AD 9C KD 2S");
    f.Restart();
    ASSERT_TRUE(f.GoTo(1));
    f.Keys(" ");
    EXPECT_EQ(test::PileText(t, 1), "5H");
    EXPECT_EQ(test::PileText(t, 9), "AS");
    EXPECT_EQ(TopCard(t, 13), test::CardFromName("AD")) << "the second Ace waits a move";
    // A press on a foundation places nothing, and the waiting Ace goes up.
    ASSERT_TRUE(f.GoTo(9));
    f.Keys(" ");
    EXPECT_EQ(test::PileText(t, 10), "AD");
    ASSERT_TRUE(f.GoTo(1));
    f.Keys("> > ");
    EXPECT_EQ(test::PileText(t, 2), "9C");
    EXPECT_EQ(test::PileText(t, 3), "KD");
    // The stock's card is carried to the last pile.
    ASSERT_TRUE(f.GoTo(13));
    f.Keys(" ");
    ASSERT_TRUE(f.focus.Holding());
    f.Keys("E ");
    EXPECT_EQ(test::PileText(t, 8), "2S");
    EXPECT_EQ(t.PileAt(13).CardCount, 46);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(KeyboardFocus, PerpetualMotionDealsDiscardsAndMatchesByKeys) {
    for (int ruleType : {0, 1}) {
        SCOPED_TRACE(ruleType);
        FocusFixture f(26, 1, ruleType);
        Table& t = f.t();
        test::StackStockTop(t, "7C 7D 7H 7S 5H KC 5C 9D");
        f.Restart();
        ASSERT_TRUE(f.GoTo(2));
        // Four of a kind go to the discard pile at the first press on one of them.
        f.Keys(" ");
        EXPECT_FALSE(f.focus.Holding());
        EXPECT_EQ(t.PileAt(6).CardCount, 4);
        // The emptied piles take nothing: the focus goes to the nearest pile left, the stock.
        EXPECT_EQ(f.focus.Pile(), 5);
        // The stock at the top right comes before the discard pile at the bottom left.
        EXPECT_EQ(f.focus.Order(), (std::vector<int>{5, 6}));
        ASSERT_TRUE(f.GoTo(5));
        f.Keys(" ");
        EXPECT_EQ(t.PileAt(5).CardCount, 44);
        ASSERT_TRUE(f.GoTo(3));
        f.Keys(" ");
        if (ruleType == 0) {
            ASSERT_TRUE(f.focus.Holding());
            f.Keys("<< ");
        }
        EXPECT_EQ(test::PileText(t, 1), "5H 5C");
        EXPECT_EQ(t.PileAt(3).CardCount, 0);
        EXPECT_EQ(test::CheckInvariants(t), "");
    }
}

TEST(KeyboardFocus, LaBelleLucieClickModeAndRedealByKeys) {
    FocusFixture f(23, 1, 1);
    Table& t = f.t();
    ASSERT_TRUE(f.GoTo(23));
    f.Keys(" ");
    EXPECT_EQ(t.RedealsDone, 1);
    EXPECT_EQ(f.focus.Pile(), 23);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(KeyboardFocus, AFanEmptiedByAutoplayPassesTheFocusToTheNearestFan) {
    FocusFixture f(23, 1, 0, true);
    Table& t = f.t();
    test::Arrange(t, {{1, "9S"}, {2, "3C"}, {3, "KH"}, {19, "AC 2C"}});
    ASSERT_TRUE(f.GoTo(2));
    // Picked up and put back: the move input's after-move step runs, and autoplay takes the 3.
    f.Keys("  ");
    EXPECT_EQ(test::PileText(t, 19), "AC 2C 3C");
    EXPECT_EQ(f.focus.Pile(), 1);
    EXPECT_EQ(f.focus.Depth(), 0);
}

}  // namespace
}  // namespace cw
