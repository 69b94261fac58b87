#include "ui/table_keyboard.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/piles.h"
#include "games/catalogue.h"
#include "support/game_moves.h"
#include "support/positions.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"
#include "ui/message_boxes.h"
#include "ui/table_view.h"

namespace cw {
namespace {

struct KeysFixture : test::SessionFixture {
    explicit KeysFixture(int game, uint64_t seed = 1, int ruleType = 0, bool autoPlay = false)
        : SessionFixture(seed) {
        const char* name = GameName(game);
        settings.WriteFlag(name, "AnnAutoPlay", autoPlay);
        settings.WriteSetting(name, "AnnRuleType", std::to_string(ruleType));
        form = std::make_unique<GameForm>(app, "");
        form->resize(860, 700);
        opened = form->OpenGame(game);
        QCoreApplication::processEvents();
    }
    ~KeysFixture() {
        if (form) form->close();
    }
    Table& t() { return form->session().table; }
    const KeyboardFocus& focus() const { return form->keyboard()->Focus(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(form->view(), key, mods);
    }
    void Keys(const std::string& keys) {
        for (char c : keys) {
            switch (c) {
                case '<':
                    Key(Qt::Key_Left);
                    break;
                case '>':
                    Key(Qt::Key_Right);
                    break;
                case '^':
                    Key(Qt::Key_Up);
                    break;
                case 'v':
                    Key(Qt::Key_Down);
                    break;
                case 'H':
                    Key(Qt::Key_Home);
                    break;
                case 'E':
                    Key(Qt::Key_End);
                    break;
                case 'T':
                    Key(Qt::Key_Tab);
                    break;
                case 'B':
                    Key(Qt::Key_Tab, Qt::ShiftModifier);
                    break;
                case ' ':
                    Key(Qt::Key_Space);
                    break;
                case 'R':
                    Key(Qt::Key_Return);
                    break;
                case 'X':
                    Key(Qt::Key_Escape);
                    break;
                case 'F':
                    Key(Qt::Key_F);
                    break;
                default:
                    ADD_FAILURE() << "no key for " << c;
            }
        }
    }
    // Walks the focus to pile p with Home and Right; false when p cannot be reached.
    bool GoTo(int pile) {
        Key(Qt::Key_Home);
        for (int i = 0; i <= t().PileTotal && focus().Pile() != pile; ++i) Key(Qt::Key_Right);
        return focus().Pile() == pile;
    }
    std::unique_ptr<GameForm> form;
    bool opened = false;
};

struct FocusCase {
    int game;
    std::string keys;
    int pile;
    int depth;
};

TEST(TableKeys, MoveTheFocusBetweenPilesGroupsAndCards) {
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
        KeysFixture f(c.game);
        ASSERT_TRUE(f.opened);
        const size_t logged = f.t().UndoLog.size();
        f.Keys(c.keys);
        EXPECT_EQ(f.focus().Pile(), c.pile);
        EXPECT_EQ(f.focus().Depth(), c.depth);
        EXPECT_EQ(f.t().UndoLog.size(), logged) << "moving the focus must not move a card";
    }
}

TEST(TableKeys, TheTableTellsWhatTheFocusLiesOn) {
    KeysFixture f(1);
    Table& t = f.t();
    // Pile 3 gets the third, ninth and fourteenth cards of the deal; the seven of hearts on top.
    test::StackDeck(t, "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC 4D 7H");
    f.form->session().Restart();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.form->view());
    ASSERT_NE(table, nullptr);
    f.Keys("TT>>");
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(),
              "Seven of Hearts, tableau pile 3, 3 cards, 2 face down");
    EXPECT_EQ(table->text(QAccessible::Description).toStdString(), "Face up: Seven of Hearts");
    f.Keys("H>");
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "Waste, empty");
    f.Keys("<");
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(),
              "Face-down card, stock, 24 cards, 24 face down");
    f.Keys(" >");
    EXPECT_NE(table->text(QAccessible::Name).toStdString().find(", waste, 1 card"),
              std::string::npos);
    f.Keys(" ");
    EXPECT_EQ(table->text(QAccessible::Description).toStdString().rfind("Holding ", 0), 0u);
    f.Keys("X");
    EXPECT_EQ(table->text(QAccessible::Description).toStdString().rfind("Face up: ", 0), 0u);
}

TEST(TableKeys, AMoveAnnouncesTheNewNameAndDescription) {
    KeysFixture f(1);
    std::vector<QAccessible::Event> events;
    QObject::connect(f.form->keyboard(), &TableKeyboard::announced,
                     [&events](QAccessible::Event change) { events.push_back(change); });
    f.Keys(">");
    auto count = [&events](QAccessible::Event type) {
        return std::count(events.begin(), events.end(), type);
    };
    EXPECT_EQ(count(QAccessible::NameChanged), 1);
    f.Keys("<");
    f.Keys(" ");
    // The stock dealt a card: the name keeps the pile but its count changed.
    EXPECT_EQ(count(QAccessible::NameChanged), 3);
    f.Keys(">");
    EXPECT_EQ(count(QAccessible::DescriptionChanged), 1) << "the waste shows its card";
    f.Keys("T");
    events.clear();
    f.Keys("T");
    EXPECT_EQ(count(QAccessible::NameChanged), 1);
}

// Plays the card on top of some pile to a foundation with F; the focus is walked there.
bool PlayHome(KeysFixture& f, int card) {
    int pile = f.t().Lib.GetUser2(card);
    if (TopCard(f.t(), pile) != card || !f.GoTo(pile)) return false;
    size_t before = f.t().UndoLog.size();
    f.Keys("F");
    return f.t().UndoLog.size() > before;
}

TEST(TableKeys, UpChoosesTheRunAndADropThatMissesTriesTheNeighbours) {
    KeysFixture f(1);
    Table& t = f.t();
    test::Arrange(t, {{1, "KS QH JC"}, {3, "QD"}, {4, "10C"}, {5, "9H"}, {12, "2C* 3C*"}});
    ASSERT_TRUE(f.GoTo(1));
    f.Keys("^^^");
    EXPECT_EQ(f.focus().Depth(), 2);
    EXPECT_EQ(f.focus().Card(), test::CardFromName("KS"));
    f.Keys(" >");
    EXPECT_TRUE(f.focus().Holding());
    f.Keys(" ");
    EXPECT_EQ(test::PileText(t, 2), "KS QH JC");
    EXPECT_EQ(test::PileText(t, 1), "");
    // The nine does not fit on the Queen; the next pile's ten takes it.
    ASSERT_TRUE(f.GoTo(5));
    f.Keys(" <<R");
    EXPECT_EQ(test::PileText(t, 4), "10C 9H");
    EXPECT_EQ(test::PileText(t, 3), "QD");
    // Escape puts a held card back where it lay.
    ASSERT_TRUE(f.GoTo(3));
    const int queen = test::CardFromName("QD");
    const int x = t.Lib.GetCardX(queen), y = t.Lib.GetCardY(queen);
    f.Keys(" TX");
    EXPECT_FALSE(f.focus().Holding());
    EXPECT_EQ(t.Lib.GetCardX(queen), x);
    EXPECT_EQ(t.Lib.GetCardY(queen), y);
    EXPECT_EQ(test::PileText(t, 3), "QD");
    EXPECT_EQ(t.UndoLog.size(), 5u);
}

TEST(TableKeys, AKnownFreeCellLineIsWonByKeysAlone) {
    KeysFixture f(11);
    Table& t = f.t();
    test::StackTopDown(t, test::PileByPile({7, 7, 7, 7, 6, 6, 6, 6}));
    f.form->session().Restart();
    test::MessageRecorder messages;
    // The Ace of clubs goes to a cell and back, by picking up and dropping.
    ASSERT_EQ(TopCard(t, 1), test::CardFromName("AC"));
    ASSERT_TRUE(f.GoTo(1));
    f.Keys(" ");
    ASSERT_TRUE(f.focus().Holding());
    f.Keys("H>> ");
    EXPECT_EQ(TopCard(t, 11), test::CardFromName("AC"));
    f.Keys("R");
    ASSERT_TRUE(f.focus().Holding());
    f.Keys("T ");
    EXPECT_EQ(TopCard(t, 13), test::CardFromName("AC"));
    for (int k = 1; k < 52; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(PlayHome(f, test::FoundationOrderCard(k))) << test::Snapshot(t);
    }
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "You won the game!");
}

TEST(TableKeys, AKnownKlondikeLineIsWonByKeysAlone) {
    KeysFixture f(1);
    Table& t = f.t();
    std::vector<test::DealSlot> places;
    int d = 1;
    for (int r = 1; r <= 7; ++r)
        for (int p = r; p <= 7; ++p) places.push_back({d++, p});
    // The stock holds the Aces to the Sixes, the last one dealt first; the tableau the rest,
    // each pile playing off from the top.
    test::StackTopDown(t, places, 24);
    f.form->session().Restart();
    test::MessageRecorder messages;
    ASSERT_TRUE(f.GoTo(12));
    for (int i = 0; i < 24; ++i) f.Keys(" ");
    EXPECT_EQ(t.PileAt(13).CardCount, 24);
    // The first Ace is carried to its foundation; the rest go up with F.
    f.Keys("> >>");
    EXPECT_TRUE(f.focus().Holding());
    f.Keys(" ");
    EXPECT_EQ(t.PileAt(9).CardCount, 1);
    for (int k = 1; k < 52; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(PlayHome(f, test::FoundationOrderCard(k))) << test::Snapshot(t);
    }
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "You won the game!");
}

// A card picked up with Space and dropped with Space on another pile that takes it.
bool MoveSomeCardByKeys(KeysFixture& f, std::string& failure) {
    Table& t = f.t();
    std::vector<int> order = f.focus().Order();
    for (int from : order) {
        for (int to : order) {
            if (to == from || !f.GoTo(from)) continue;
            int card = f.focus().Card();
            if (card == 0 || !t.Lib.GetCardStatus(card)) break;
            const std::string before = test::Snapshot(t);
            const size_t logged = t.UndoLog.size();
            const int homeX = t.Lib.GetCardX(card), homeY = t.Lib.GetCardY(card);
            f.Keys(" ");
            if (!f.focus().Holding()) {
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
            if (f.focus().Holding()) {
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

TEST(TableKeys, EveryGameTakesACardPickedUpAndDroppedAndAPressOnItsStock) {
    test::MessageRecorder messages;
    for (const GameRecord& game : Games()) {
        SCOPED_TRACE(game.name);
        bool moved = false;
        std::string failure;
        for (uint64_t seed = 1; seed <= 12 && !moved && failure.empty(); ++seed) {
            KeysFixture f(game.number, seed);
            ASSERT_TRUE(f.opened);
            moved = MoveSomeCardByKeys(f, failure);
            EXPECT_EQ(test::CheckInvariants(f.t()), "");
        }
        EXPECT_EQ(failure, "");
        // Golf is played by clicks only: no card is ever picked up.
        EXPECT_EQ(moved, game.number != 16);

        KeysFixture f(game.number);
        Table& t = f.t();
        if (t.StockPile == 0) continue;
        ASSERT_TRUE(f.GoTo(t.StockPile));
        const std::string before = test::Snapshot(t);
        f.Keys(" ");
        if (f.focus().Holding()) {
            // Strategy's stock card is dragged like any top card; Escape puts it back.
            EXPECT_EQ(game.number, 25);
            f.Keys("X");
            EXPECT_FALSE(f.focus().Holding());
            EXPECT_EQ(test::Snapshot(t), before);
        } else {
            EXPECT_NE(test::Snapshot(t), before) << "a press on the stock changed nothing";
        }
        EXPECT_EQ(test::CheckInvariants(t), "");
    }
}

// Seeded random keys: after every one the cards lie in their piles and the focus stands on a
// pile it may stand on. A failure names the game and the step.
TEST(TableKeys, RandomKeysKeepTheTableWhole) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},  {Qt::Key_Up, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::NoModifier},    {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_F, Qt::NoModifier},
    };
    struct Run {
        int game;
        int ruleType;
    };
    const Run runs[] = {{1, 0},  {4, 0},  {5, 0},  {11, 0}, {13, 0}, {16, 0}, {17, 0}, {19, 0},
                        {21, 0}, {22, 0}, {23, 0}, {23, 1}, {25, 0}, {26, 0}, {26, 1}, {30, 0}};
    for (const Run& run : runs) {
        SCOPED_TRACE(std::string(GameName(run.game)) + " rules " + std::to_string(run.ruleType));
        KeysFixture f(run.game, 7, run.ruleType);
        test::MessageRecorder messages;
        std::mt19937 rng(static_cast<unsigned>(run.game * 10 + run.ruleType));
        for (int step = 0; step < 400 && messages.texts.empty(); ++step) {
            const auto& [key, mods] = keys[rng() % std::size(keys)];
            f.Key(key, mods);
            ASSERT_EQ(test::CheckInvariants(f.t()), "") << "step " << step;
            const std::vector<int> order = f.focus().Order();
            ASSERT_NE(std::find(order.begin(), order.end(), f.focus().Pile()), order.end())
                << "step " << step << ": pile " << f.focus().Pile();
            ASSERT_LT(f.focus().Depth(),
                      std::max<size_t>(1, f.focus().Reachable(f.focus().Pile()).size()));
        }
    }
}

TEST(TableKeys, StrategyPlacesTheStockCardWhereTheFocusIs) {
    KeysFixture f(25);
    Table& t = f.t();
    test::StackStockTop(t, "5H AS AD 9C KD 2S");
    f.form->session().Restart();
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
    f.Keys(">R> ");
    EXPECT_EQ(test::PileText(t, 2), "9C");
    EXPECT_EQ(test::PileText(t, 3), "KD");
    // The stock's card is carried to the last pile.
    ASSERT_TRUE(f.GoTo(13));
    f.Keys(" ");
    ASSERT_TRUE(f.focus().Holding());
    f.Keys("E ");
    EXPECT_EQ(test::PileText(t, 8), "2S");
    EXPECT_EQ(t.PileAt(13).CardCount, 46);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(TableKeys, PerpetualMotionDealsDiscardsAndMatchesByKeys) {
    for (int ruleType : {0, 1}) {
        SCOPED_TRACE(ruleType);
        KeysFixture f(26, 1, ruleType);
        Table& t = f.t();
        test::StackStockTop(t, "7C 7D 7H 7S 5H KC 5C 9D");
        f.form->session().Restart();
        ASSERT_TRUE(f.GoTo(2));
        // Four of a kind go to the discard pile at the first press on one of them.
        f.Keys(" ");
        EXPECT_FALSE(f.focus().Holding());
        EXPECT_EQ(t.PileAt(6).CardCount, 4);
        // The emptied piles take nothing: the focus goes to the nearest pile left, the stock.
        EXPECT_EQ(f.focus().Pile(), 5);
        // The stock at the top right comes before the discard pile at the bottom left.
        EXPECT_EQ(f.focus().Order(), (std::vector<int>{5, 6}));
        ASSERT_TRUE(f.GoTo(5));
        f.Keys(" ");
        EXPECT_EQ(t.PileAt(5).CardCount, 44);
        ASSERT_TRUE(f.GoTo(3));
        f.Keys(" ");
        if (ruleType == 0) {
            ASSERT_TRUE(f.focus().Holding());
            f.Keys("<< ");
        }
        EXPECT_EQ(test::PileText(t, 1), "5H 5C");
        EXPECT_EQ(t.PileAt(3).CardCount, 0);
        EXPECT_EQ(test::CheckInvariants(t), "");
    }
}

TEST(TableKeys, LaBelleLucieClickModeAndRedealByKeys) {
    KeysFixture f(23, 1, 1);
    Table& t = f.t();
    ASSERT_TRUE(f.GoTo(23));
    f.Keys(" ");
    EXPECT_EQ(t.RedealsDone, 1);
    EXPECT_EQ(f.focus().Pile(), 23);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(TableKeys, TheFocusStaysOnItsPileThroughUndoRedoAndANewDeal) {
    KeysFixture f(11);
    Table& t = f.t();
    test::StackTopDown(t, test::PileByPile({7, 7, 7, 7, 6, 6, 6, 6}));
    f.form->session().Restart();
    test::MessageRecorder messages;
    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    ASSERT_TRUE(f.GoTo(1));
    f.Keys("F^^^^^^");
    EXPECT_EQ(t.PileAt(1).CardCount, 6);
    EXPECT_EQ(f.focus().Depth(), 5);
    QTest::keySequence(f.form.get(), QKeySequence("Ctrl+U"));
    EXPECT_EQ(t.PileAt(1).CardCount, 7);
    EXPECT_EQ(f.focus().Pile(), 1);
    EXPECT_EQ(f.focus().Depth(), 5);
    QTest::keySequence(f.form.get(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(t.PileAt(1).CardCount, 6);
    EXPECT_EQ(f.focus().Pile(), 1);
    f.Keys("TT");
    EXPECT_EQ(f.focus().Pile(), 13);
    QTest::keySequence(f.form.get(), QKeySequence("Ctrl+U"));
    EXPECT_EQ(t.PileAt(13).CardCount, 0);
    EXPECT_EQ(f.focus().Pile(), 13) << "an empty foundation keeps the focus";
    f.Keys("T^^^^");
    QTest::keySequence(f.form.get(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(f.focus().Pile(), 1);
    EXPECT_EQ(f.focus().Depth(), 4);
}

TEST(TableKeys, AFanEmptiedByAutoplayPassesTheFocusToTheNearestFan) {
    KeysFixture f(23, 1, 0, true);
    Table& t = f.t();
    test::Arrange(t, {{1, "9S"}, {2, "3C"}, {3, "KH"}, {19, "AC 2C"}});
    ASSERT_TRUE(f.GoTo(2));
    // Picked up and put back: the move input's after-move step runs, and autoplay takes the 3.
    f.Keys("  ");
    EXPECT_EQ(test::PileText(t, 19), "AC 2C 3C");
    EXPECT_EQ(f.focus().Pile(), 1);
    EXPECT_EQ(f.focus().Depth(), 0);
}

TEST(TableKeys, F6VisitsTheRedealButtonAndComesBack) {
    KeysFixture f(26);
    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    auto* redeal = f.form->findChild<QPushButton*>("cmdReDeal");
    ASSERT_NE(redeal, nullptr);
    QWidget* toolBar = f.form->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    auto onToolBar = [&] { return toolBar->isAncestorOf(QApplication::focusWidget()); };
    ASSERT_TRUE(f.form->view()->hasFocus());
    QTest::keyClick(f.form.get(), Qt::Key_F6);
    EXPECT_TRUE(onToolBar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_TRUE(f.form->view()->hasFocus()) << "a disabled button takes no focus";
    // The window mirrors the table's menu state after every key, F6 too.
    f.t().Menu.cmdReDeal.enabled = true;
    f.form->MenuChanged();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_TRUE(onToolBar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_TRUE(redeal->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_TRUE(f.form->view()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(redeal->hasFocus());
}

TEST(TableKeys, TheOutlineIsPaintedOnlyAfterATableKey) {
    KeysFixture f(1);
    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    EXPECT_FALSE(f.form->keyboard()->OutlineShown());
    f.Keys("TT");
    EXPECT_TRUE(f.form->keyboard()->OutlineShown());
    QImage image(f.form->view()->size(), QImage::Format_ARGB32);
    f.form->view()->render(&image);
    const Rect r = f.focus().Outline();
    // Black at the outer edge of the outline, the light core inside it.
    EXPECT_EQ(QColor(image.pixel(r.left + 20, r.top - 2)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(image.pixel(r.left + 20, r.top - 4)), QColor(255, 255, 255));
    QTest::mouseClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 600));
    EXPECT_FALSE(f.form->keyboard()->OutlineShown());
    EXPECT_EQ(f.focus().Pile(), 1) << "a click beside the piles leaves the focus";
    // The keys go on from where the mouse pressed.
    const int top = TopCard(f.t(), 7);
    QPoint at(f.t().Lib.GetCardX(top) + 20, f.t().Lib.GetCardY(top) + 10);
    QTest::mouseClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(f.focus().Pile(), 7);
    f.Keys("<");
    EXPECT_EQ(f.focus().Pile(), 6);
}

}  // namespace
}  // namespace cw
