/*
 * Drives a whole GameForm with key and mouse events and checks both what happens on the table and
 * what assistive technology hears of it. KeysFixture writes the game's settings, opens the game
 * and turns short strings into key clicks on the table view. HeardRecorder gathers focus events
 * and message boxes in one ordered list, so a test can tell which came first. Tests that need the
 * keyboard focus or the window's shortcuts activate the window first. Tests with a chosen deal
 * stack the deck and then restart the session, in that order.
 */
#include "ui/table_keyboard.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/piles.h"
#include "games/catalogue.h"
#include "support/fixtures.h"
#include "support/positions.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"
#include "ui/message_boxes.h"
#include "ui/table_view.h"

namespace cw {
namespace {

// Opens one game in a real form. The settings are written first, so that they are in place when
// OpenGame runs. Auto play is off by default, which keeps cards from going home by themselves and
// upsetting the counts a test expects.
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
    // Closes the form while the session fixture underneath still exists; the base class is
    // destroyed only after this body and the members.
    ~KeysFixture() {
        if (form) form->close();
    }
    Table& t() { return form->session().table; }
    const KeyboardFocus& focus() const { return form->keyboard()->Focus(); }
    // Sends the key to the table view itself, whichever widget has the focus. Keys meant for a
    // button or the toolbar must go to QApplication::focusWidget() instead.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(form->view(), key, mods);
    }
    // Each character is one key click: arrows are drawn as < > ^ v, T is Tab, B is Shift+Tab, R is
    // Return and X is Escape. For example "H>" goes to the first pile and then one to the right.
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
                // ADD_FAILURE marks the test as failed but does not leave the loop, so the
                // remaining characters are still sent.
                default:
                    ADD_FAILURE() << "no key for " << c;
            }
        }
    }
    // Walks the focus to pile p with Home and Right; false when p cannot be reached.
    bool GoTo(int pile) {
        Key(Qt::Key_Home);
        // At most PileTotal + 1 presses, so the walk ends even when the focus never lands on the
        // pile asked for.
        for (int i = 0; i <= t().PileTotal && focus().Pile() != pile; ++i) Key(Qt::Key_Right);
        return focus().Pile() == pile;
    }
    std::unique_ptr<GameForm> form;
    bool opened = false;
};

// An empty command means that TableKeyOf makes no table command of the key.
struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::optional<TableKey> command;
};

TEST(TableKeys, EachKeyAsksForItsCommand) {
    // Two rows are easy to lose. Shift+Tab can arrive from Qt as Key_Backtab, so both forms must
    // give PreviousGroup. The keypad's Enter carries KeypadModifier, which must not rule a key out
    // the way Ctrl, Alt and Meta do.
    const KeyCase cases[] = {
        {Qt::Key_Left, Qt::NoModifier, TableKey::Left},
        {Qt::Key_Right, Qt::NoModifier, TableKey::Right},
        {Qt::Key_Up, Qt::NoModifier, TableKey::Up},
        {Qt::Key_Down, Qt::NoModifier, TableKey::Down},
        {Qt::Key_Home, Qt::NoModifier, TableKey::Home},
        {Qt::Key_End, Qt::NoModifier, TableKey::End},
        {Qt::Key_Tab, Qt::NoModifier, TableKey::NextGroup},
        {Qt::Key_Tab, Qt::ShiftModifier, TableKey::PreviousGroup},
        {Qt::Key_Backtab, Qt::ShiftModifier, TableKey::PreviousGroup},
        {Qt::Key_Space, Qt::NoModifier, TableKey::Activate},
        {Qt::Key_Return, Qt::NoModifier, TableKey::Activate},
        {Qt::Key_Enter, Qt::KeypadModifier, TableKey::Activate},
        {Qt::Key_Escape, Qt::NoModifier, TableKey::Cancel},
        {Qt::Key_F, Qt::NoModifier, TableKey::DoubleClick},
        {Qt::Key_F, Qt::ShiftModifier, TableKey::DoubleClick},
        // Keys with Ctrl, Alt or Meta belong to the menus and the system.
        {Qt::Key_Left, Qt::ControlModifier, std::nullopt},
        {Qt::Key_F, Qt::AltModifier, std::nullopt},
        {Qt::Key_Space, Qt::MetaModifier, std::nullopt},
        {Qt::Key_U, Qt::ControlModifier, std::nullopt},
        {Qt::Key_H, Qt::NoModifier, std::nullopt},
        {Qt::Key_F6, Qt::NoModifier, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        QKeyEvent event(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(TableKeyOf(event), c.command);
    }
}

TEST(TableKeys, AHeldKeyRepeatsMovesOfTheFocusButNeverAPress) {
    KeysFixture f(1);
    Table& t = f.t();
    auto repeat = [&](Qt::Key key) {
        // The last argument marks the event as an auto-repeat, which QTest::keyClick does not do;
        // hence the event is built and sent by hand.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(f.form->view(), &event);
    };
    // Two repeats carry the focus from the stock over the waste to pile 8, which shows that
    // repeated arrows do count.
    repeat(Qt::Key_Right);
    repeat(Qt::Key_Right);
    EXPECT_EQ(f.focus().Pile(), 8);
    // Home puts the focus on the stock, where a Space that counted would deal a card. Without that
    // the unchanged snapshot below would prove little.
    f.Keys("H");
    const std::string before = test::Snapshot(t);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_F, Qt::Key_Escape}) repeat(key);
    EXPECT_EQ(test::Snapshot(t), before);
    f.Keys(" ");
    EXPECT_NE(test::Snapshot(t), before) << "the first press of the key deals from the stock";
}

// The table's part that assistive technology's focus is on.
QAccessibleInterface* FocusedPart(KeysFixture& f) {
    TableAccessibility& parts = f.form->keyboard()->Accessibility();
    return parts.Part(parts.FocusedIndex());
}

// Gives "(none)" when there is no focused part, so a comparison fails with readable text instead
// of calling through a null pointer.
std::string FocusedName(KeysFixture& f) {
    QAccessibleInterface* part = FocusedPart(f);
    return part ? part->text(QAccessible::Name).toStdString() : "(none)";
}

TEST(TableKeys, TheTableTellsWhatTheFocusLiesOn) {
    KeysFixture f(1);
    Table& t = f.t();
    // Pile 3 gets the third, ninth and fourteenth cards of the deal; the seven of hearts on top.
    test::StackDeck(t, "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC 4D 7H");
    // StackDeck only arranges the cards; Restart deals them, so the two must come in this order.
    f.form->session().Restart();
    // From the stock, the first Tab reaches the foundations and the second the tableau at pile 1;
    // two Rights then lead to pile 3.
    f.Keys("TT>>");
    EXPECT_EQ(FocusedName(f), "Seven of Hearts, tableau pile 3, 3 cards, 2 face down");
    EXPECT_EQ(FocusedPart(f)->text(QAccessible::Description).toStdString(),
              "Face up: Seven of Hearts");
    f.Keys("H>");
    EXPECT_EQ(FocusedName(f), "Waste, empty");
    f.Keys("<");
    // The tableau takes 1 + 2 + ... + 7 = 28 cards, which leaves 24 of the 52 in the stock.
    EXPECT_EQ(FocusedName(f), "Face-down card, stock, 24 cards, 24 face down");
    // Space deals one card to the waste and Right moves the focus onto it. The name of that card
    // depends on the deal, so only the part after it is looked for.
    f.Keys(" >");
    EXPECT_NE(FocusedName(f).find(", waste, 1 card"), std::string::npos);
    f.Keys(" ");
    // rfind with position 0 tries only the start of the string, so a result of 0 means that the
    // name begins with this prefix. The tests below use it the same way.
    EXPECT_EQ(FocusedName(f).rfind("Holding ", 0), 0u) << "the held cards take the focus";
    // Escape gives the held card back, and the pile under the focus again describes a face-up
    // card.
    f.Keys("X");
    EXPECT_EQ(
        f.form->keyboard()->PileDescription(f.focus().Pile()).toStdString().rfind("Face up: ", 0),
        0u);
}

// The focus events the table sends to assistive technology, each with the name of the part it
// lands on, and "(box)" for each message box that opened (answered at once with Cancel, No or
// OK).
class HeardRecorder {
public:
    explicit HeardRecorder(KeysFixture& f) {
        TableAccessibility& parts = f.form->keyboard()->Accessibility();
        QObject::connect(
            &parts, &TableAccessibility::sent, &context_,
            [this, &parts](QAccessible::Event type, int index) {
                // Created, shown and hidden parts are sent through the same signal; only focus
                // events count as heard.
                if (type != QAccessible::Focus) return;
                QAccessibleInterface* part = parts.Part(index);
                heard.push_back({index, part ? part->text(QAccessible::Name).toStdString() : ""});
            });
        // A message box runs an event loop of its own while the key click that opened it has not
        // yet returned. The timer fires inside that loop, which is how the box gets answered
        // without the test having to act.
        boxes_.setInterval(5);
        QObject::connect(&boxes_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                // The index -1 stands for no part, so a box cannot be mistaken for a pile or a
                // notice.
                heard.push_back({-1, "(box)"});
                // QMessageBox::button returns null for a standard button the box does not have, so
                // the choice falls from Cancel to No to OK. A question is thus declined, and a
                // plain notice is acknowledged.
                QAbstractButton* button = box->button(QMessageBox::Cancel);
                if (!button) button = box->button(QMessageBox::No);
                if (!button) button = box->button(QMessageBox::Ok);
                if (button) button->click();
            }
        });
        boxes_.start();
    }
    struct Heard {
        int part;
        std::string name;
    };
    std::vector<Heard> heard;
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.name);
        return names;
    }

private:
    // The connection to the table's parts is tied to this object, and Qt drops it when the
    // recorder is destroyed. The parts outlive the recorder, so without it the lambda would go on
    // writing through a dead pointer. heard is declared earlier and therefore goes later than both
    // members here.
    QObject context_;
    QTimer boxes_;
};

void Activate(KeysFixture& f);

// Names the pile the frame is on, which can differ from FocusedName: after a move the accessible
// focus may be on a notice while the frame stays on a pile.
std::string FocusedPileName(KeysFixture& f) {
    return f.form->keyboard()->PileName(f.focus().Pile()).toStdString();
}

TEST(TableKeys, TheTableIsAPaneOfPilesNamedAsTheFrameNamesThem) {
    KeysFixture f(1);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.form->view());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Pane);
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "Klondike table");
    const std::vector<int> order = f.focus().Order();
    ASSERT_EQ(order.size(), 13u) << "seven tableau piles, four foundations, stock and waste";
    // At least, not exactly, as many children as piles: the held cards and the notices are
    // children too and come after the piles.
    ASSERT_GE(table->childCount(), static_cast<int>(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        QAccessibleInterface* pile = table->child(static_cast<int>(i));
        ASSERT_NE(pile, nullptr);
        // A separate KeyboardFocus on the same table supplies the expected texts, so the form's
        // own focus does not move while the piles are compared.
        KeyboardFocus there(f.t());
        there.Focus(order[i]);
        EXPECT_EQ(pile->text(QAccessible::Name).toStdString(), there.Describe());
        EXPECT_EQ(pile->text(QAccessible::Description).toStdString(), there.Details());
        EXPECT_EQ(pile->role(), QAccessible::PushButton);
        EXPECT_EQ(pile->parent(), table);
        EXPECT_EQ(table->indexOfChild(pile), static_cast<int>(i));
    }
}

TEST(TableKeys, TheAccessibleFocusFollowsTheFrameFromPileToPile) {
    KeysFixture f(1);
    Activate(f);
    // Made after Activate, so that focus events from the window becoming active do not count among
    // the three expected below.
    HeardRecorder recorder(f);
    const std::vector<int> order = f.focus().Order();
    std::vector<int> expected;
    for (int step = 0; step < 3; ++step) {
        f.Keys(">");
        // Events carry a child's index, which follows the focus order and not the pile numbers, so
        // the pile is turned into its position in that order.
        const auto at = std::find(order.begin(), order.end(), f.focus().Pile());
        expected.push_back(static_cast<int>(at - order.begin()));
    }
    ASSERT_EQ(recorder.heard.size(), 3u);
    // A set drops duplicates: three entries mean that each step landed on a different child.
    std::set<int> children;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.heard[i].part, expected[i]);
        children.insert(recorder.heard[i].part);
    }
    EXPECT_EQ(children.size(), 3u);
    EXPECT_EQ(recorder.heard.back().name,
              f.form->keyboard()->PileName(f.focus().Pile()).toStdString());
}

TEST(TableKeys, AMoveARefusedDropAndAnUndoAreToldThenWhereTheFrameIs) {
    KeysFixture f(1);
    Table& t = f.t();
    // Pile 1 takes the deal's first card, pile 2 its second and eighth.
    test::StackDeck(t, "8D 2C 3C 4C 5C 6C 7C 7S");
    f.form->session().Restart();
    Activate(f);
    ASSERT_TRUE(f.GoTo(2));
    HeardRecorder recorder(f);
    // Space picks up the seven from pile 2, Left moves to pile 1, and Space drops it on the eight.
    // The notice that follows holds the move and then the pile the frame is on, in one text.
    f.Keys(" < ");
    ASSERT_EQ(t.PileAt(1).CardCount, 2) << "the seven went onto the eight";
    ASSERT_FALSE(recorder.heard.empty());
    EXPECT_EQ(recorder.heard.back().name, "Seven of Spades onto Eight of Diamonds. " +
                                              f.form->keyboard()->PileName(1).toStdString());
    // The same from pile 1 towards pile 2, where only the two of clubs is left. The drop is
    // refused and the seven returns, so pile 1 still has two cards.
    f.Keys(" > ");
    EXPECT_EQ(t.PileAt(1).CardCount, 2) << "a seven does not go onto a two";
    EXPECT_EQ(recorder.heard.back().name.rfind("Seven of Spades went back. ", 0), 0u)
        << recorder.heard.back().name;
    // Sent to the form and not to the view, since undo and redo are shortcuts of the window.
    QTest::keySequence(f.form.get(), QKeySequence("Ctrl+U"));
    EXPECT_EQ(
        recorder.heard.back().name.rfind("Undone: Seven of Spades onto Eight of Diamonds. ", 0), 0u)
        << recorder.heard.back().name;
    QTest::keySequence(f.form.get(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(
        recorder.heard.back().name.rfind("Redone: Seven of Spades onto Eight of Diamonds. ", 0), 0u)
        << recorder.heard.back().name;
    f.Keys(">");
    EXPECT_EQ(recorder.heard.back().name,
              f.form->keyboard()->PileName(f.focus().Pile()).toStdString())
        << "the frame's next pile is told as before";
}

TEST(TableKeys, AMoveByTheMouseIsToldAndAPressThatMovesNothingIsNot) {
    KeysFixture f(1);
    Table& t = f.t();
    test::StackDeck(t, "8D 2C 3C 4C 5C 6C 7C 7S");
    f.form->session().Restart();
    Activate(f);
    HeardRecorder recorder(f);
    QWidget* view = f.form->view();
    // Gives a point 20 to the right of and 10 below the card's top left corner, mapped from table
    // to view coordinates. Staying near the top keeps it on the strip of a card that others
    // overlap.
    auto at = [&](const char* name) {
        const int card = test::CardFromName(name);
        return f.form->view()
            ->ToWindow(QPointF(t.Lib.GetCardX(card) + 20, t.Lib.GetCardY(card) + 10))
            .toPoint();
    };
    const QPoint seven = at("7S");
    // Press and release at one point are a click, not a drag. The loop below also passes when
    // nothing at all was heard.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, seven);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, seven);
    for (const std::string& name : recorder.Names())
        EXPECT_EQ(name.find("went back"), std::string::npos) << "a click carried nothing away";
    const QPoint eight = at("8D");
    // The point found before the click still serves, because the click left the seven where it
    // was.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, seven);
    QTest::mouseMove(view, (seven + eight) / 2);
    QTest::mouseMove(view, eight);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, eight);
    ASSERT_EQ(t.PileAt(1).CardCount, 2);
    ASSERT_FALSE(recorder.heard.empty());
    EXPECT_EQ(recorder.heard.back().name.rfind("Seven of Spades onto Eight of Diamonds. ", 0), 0u)
        << recorder.heard.back().name;
}

// La Belle Lucie's redeal clears the logs, and a card it deals may then go home by itself.
TEST(TableKeys, ARedealThatClearsTheLogsIsToldAlsoWhenCardsThenGoHome) {
    // Auto play is on here, unlike in the other tests: it is what sends a card home after the
    // redeal.
    KeysFixture f(23, 1, 0, true);
    Table& t = f.t();
    f.form->session().MenuSelectDeal(38);
    Activate(f);
    ASSERT_TRUE(f.GoTo(t.StockPile));
    HeardRecorder recorder(f);
    f.Keys(" ");
    ASSERT_EQ(t.RedealsDone, 1);
    // The log holds an entry again by the time the move is told, so an empty log cannot be the
    // sign of a redeal. The notice must still speak of the redeal and not of the card that went
    // home.
    ASSERT_FALSE(t.UndoLog.empty()) << "the deal's Two of Spades went home after the redeal";
    ASSERT_FALSE(recorder.heard.empty());
    EXPECT_EQ(recorder.heard.back().name, "Cards dealt again. " + FocusedPileName(f));
}

TEST(TableKeys, TheMoveThatWinsIsToldBeforeTheWinBox) {
    KeysFixture f(11);
    Table& t = f.t();
    // Eight piles, four of seven cards and four of six, make 28 + 24 = 52.
    test::StackTopDown(t, test::PileByPile({7, 7, 7, 7, 6, 6, 6, 6}));
    f.form->session().Restart();
    // Played by the cards themselves from the first card home on, and not at the deal already.
    t.AutoPlay = true;
    Activate(f);
    ASSERT_TRUE(f.GoTo(1));
    HeardRecorder recorder(f);
    // One double-click command sends the first card home, and auto play carries the rest through
    // to the win. The win box opens and is answered by the recorder before Keys returns, so the
    // list is complete afterwards.
    f.Keys("F");
    ASSERT_TRUE(t.GameOver) << "the game was won";
    const std::vector<std::string> names = recorder.Names();
    const auto box = std::find(names.begin(), names.end(), "(box)");
    ASSERT_NE(box, names.end());
    ASSERT_NE(box, names.begin());
    // box[-1] is the entry just before the box; the assertion above that the box is not the first
    // entry is what makes this read valid.
    EXPECT_NE(box[-1].find(" to a foundation"), std::string::npos) << box[-1];
}

TEST(TableKeys, TheFocusStaysOnItsPileThroughUndoRedoAndANewDeal) {
    KeysFixture f(11);
    Table& t = f.t();
    test::StackTopDown(t, test::PileByPile({7, 7, 7, 7, 6, 6, 6, 6}));
    f.form->session().Restart();
    test::MessageRecorder messages;
    // The window has to be active for its Ctrl shortcuts to respond, and the undo, redo and new
    // deal below all come through them.
    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    ASSERT_TRUE(f.GoTo(1));
    // F sends the top card home and leaves six. Depth counts from 0 at the top card, so five Ups
    // reach the first card at depth 5 and the sixth Up changes nothing.
    f.Keys("F^^^^^^");
    EXPECT_EQ(t.PileAt(1).CardCount, 6);
    EXPECT_EQ(f.focus().Depth(), 5);
    QTest::keySequence(f.form.get(), QKeySequence("Ctrl+U"));
    // With seven cards again, depth 5 is no longer the deepest place. The depth is kept as a
    // number from the top, not tied to the same card.
    EXPECT_EQ(t.PileAt(1).CardCount, 7);
    EXPECT_EQ(f.focus().Pile(), 1);
    EXPECT_EQ(f.focus().Depth(), 5);
    QTest::keySequence(f.form.get(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(t.PileAt(1).CardCount, 6);
    EXPECT_EQ(f.focus().Pile(), 1);
    // Two groups on lies the foundation that took the card. Undo empties it, which tests a focus
    // on a pile with no card left to hold it.
    f.Keys("TT");
    EXPECT_EQ(f.focus().Pile(), 13);
    QTest::keySequence(f.form.get(), QKeySequence("Ctrl+U"));
    EXPECT_EQ(t.PileAt(13).CardCount, 0);
    EXPECT_EQ(f.focus().Pile(), 13) << "an empty foundation keeps the focus";
    // Tab wraps round to pile 1 and four Ups give depth 4, which the new deal has to keep.
    f.Keys("T^^^^");
    QTest::keySequence(f.form.get(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(f.focus().Pile(), 1);
    EXPECT_EQ(f.focus().Depth(), 4);
}

// Where the keys are: "table", the redeal button, or the action of the toolbar's button.
std::string Stop(const KeysFixture& f) {
    // The focus widget is null while no window of the application has the focus, so that case
    // comes before any use of it.
    QWidget* w = QApplication::focusWidget();
    if (!w) return "(none)";
    if (w == f.form->view()) return "table";
    // A toolbar button is known by the object name of its default action, such as "mnuUndo"; other
    // widgets fall through to their own name, such as "cmdReDeal".
    if (auto* button = qobject_cast<QToolButton*>(w); button && button->defaultAction())
        return button->defaultAction()->objectName().toStdString();
    return w->objectName().toStdString();
}

// Needs a widget with the focus, so Activate has to come first. The key goes there and not to the
// table, because F6 must work from the button and the toolbar too.
void F6(Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, mods);
}

// A failed ASSERT in a helper returns from the helper only, and the calling test goes on. The last
// check also holds the form to giving the table the keyboard when its window becomes active.
void Activate(KeysFixture& f) {
    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    ASSERT_TRUE(f.form->view()->hasFocus());
}

// Perpetual Motion's redeal button is enabled once the stock is dealt out.
void DealOutPerpetualMotionsStock(KeysFixture& f) {
    const int stock = f.t().StockPile;
    ASSERT_TRUE(f.GoTo(stock));
    // Twenty presses at most: a stock that does not run out fails the assertion below instead of
    // looping for ever.
    for (int i = 0; i < 20 && f.t().PileAt(stock).CardCount > 0; ++i) f.Keys(" ");
    ASSERT_EQ(f.t().PileAt(stock).CardCount, 0);
    ASSERT_TRUE(f.form->findChild<QPushButton*>("cmdReDeal")->isEnabled());
}

// Only the notice that has the focus is shown, so that a screen reader reading the table's labels
// hears no old move; back from the toolbar, the table tells the frame's pile, not the move again.
TEST(TableKeys, AToldMoveIsOldNewsOnceTheKeysComeBackToTheTable) {
    KeysFixture f(1);
    Table& t = f.t();
    test::StackDeck(t, "8D 2C 3C 4C 5C 6C 7C 7S");
    f.form->session().Restart();
    Activate(f);
    ASSERT_TRUE(f.GoTo(2));
    HeardRecorder recorder(f);
    f.Keys(" < ");
    ASSERT_EQ(t.PileAt(1).CardCount, 2);
    TableAccessibility& parts = f.form->keyboard()->Accessibility();
    ASSERT_TRUE(parts.NoticeFocused());
    const int told = parts.FocusedIndex();
    // The two notices are the last two parts. With Klondike's 13 piles there are 16 parts and the
    // notices are 14 and 15: if 15 was told the other is 14, and if 14 was told it is 15.
    const int other = told == parts.PartCount() - 1 ? told - 1 : told + 1;
    EXPECT_FALSE(parts.Part(told)->state().invisible);
    EXPECT_TRUE(parts.Part(other)->state().invisible) << "the notice not focused is hidden";
    std::vector<std::pair<QAccessible::Event, int>> shown;
    QObject::connect(&parts, &TableAccessibility::sent, f.form.get(),
                     [&shown](QAccessible::Event type, int index) {
                         if (type == QAccessible::ObjectShow || type == QAccessible::ObjectHide)
                             shown.emplace_back(type, index);
                     });
    F6();
    ASSERT_NE(Stop(f), "table");
    // Remembers the length of the list, so that the focus event checked below is known to come
    // from the return to the table and not from the move.
    const size_t before = recorder.heard.size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_EQ(Stop(f), "table");
    ASSERT_GT(recorder.heard.size(), before);
    EXPECT_EQ(recorder.heard.back().name, FocusedPileName(f));
    EXPECT_TRUE(parts.Part(told)->state().invisible) << "the move told is no longer shown";
    // Exactly one event: the notice that was already hidden is not reported again, and nothing is
    // shown.
    EXPECT_EQ(shown,
              (std::vector<std::pair<QAccessible::Event, int>>{{QAccessible::ObjectHide, told}}))
        << "a screen reader that keeps the notice's state hears that it is hidden";
}

TEST(TableKeys, F6VisitsTheRedealButtonThenTheToolbarAndShiftF6GoesBack) {
    struct Case {
        const char* what;
        int game;
        bool dealtOut;
        bool toolbar;
        std::vector<std::string> forward;
    };
    // Klondike has no redeal button; Perpetual Motion's is disabled until the stock is empty.
    const Case cases[] = {
        {"all three", 26, true, true, {"cmdReDeal", "mnuNew", "table"}},
        {"button disabled", 26, false, true, {"mnuNew", "table"}},
        {"button hidden", 1, false, true, {"mnuNew", "table"}},
        {"toolbar hidden", 26, true, false, {"cmdReDeal", "table"}},
        {"neither", 26, false, false, {"table"}},
        {"neither, button hidden", 1, false, false, {"table"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeysFixture f(c.game);
        Activate(f);
        // The stock is dealt out by keys on the table, before the toolbar is hidden and before the
        // first F6, since each round of stops must start from the table.
        if (c.dealtOut) DealOutPerpetualMotionsStock(f);
        if (!c.toolbar) f.form->action("mnuToolbar")->trigger();
        ASSERT_EQ(f.form->findChild<QToolBar*>()->isVisible(), c.toolbar);
        std::vector<std::string> seen;
        for (size_t i = 0; i < c.forward.size(); ++i) {
            F6();
            seen.push_back(Stop(f));
        }
        EXPECT_EQ(seen, c.forward);
        // Skips the closing "table", reverses the rest and puts "table" back at the end.
        // {cmdReDeal, mnuNew, table} becomes {mnuNew, cmdReDeal, table}, and a lone {table} stays
        // as it is.
        std::vector<std::string> backward(c.forward.rbegin() + 1, c.forward.rend());
        backward.push_back("table");
        seen.clear();
        for (size_t i = 0; i < backward.size(); ++i) {
            F6(Qt::ShiftModifier);
            seen.push_back(Stop(f));
        }
        EXPECT_EQ(seen, backward) << "Shift+F6";
        EXPECT_TRUE(f.form->keyboard()->OutlineShown()) << "back on the table the frame shows";
    }
}

// Whether a dark edge shows just above the button, in the widget that holds it: the style's
// own focus marks are light or thin.
bool MarkedAsFocused(QWidget* button) {
    // The parent is grabbed, not the button, because the mark reaches outside the button's own
    // rectangle; geometry() is in the parent's coordinates and so fits that image. A pixel counts
    // as dark when its brightest channel is below 48. Three pixels at either end are left out.
    const QImage image = button->parentWidget()->grab().toImage();
    const QRect r = button->geometry();
    for (int x = r.left() + 3; x <= r.right() - 3; ++x)
        for (int y = std::max(0, r.top() - 2); y <= r.top() + 2; ++y)
            if (const QColor c(image.pixel(x, y)); std::max({c.red(), c.green(), c.blue()}) < 48)
                return true;
    return false;
}

// The player follows the help: F6, then Space presses the redeal button, never New Game.
TEST(TableKeys, SpaceOrEnterAfterF6PressesTheRedealButtonAndEscapeGoesBack) {
    for (Qt::Key press : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(press == Qt::Key_Space ? "Space" : "Enter");
        KeysFixture f(26);
        Activate(f);
        DealOutPerpetualMotionsStock(f);
        Table& t = f.t();
        // Each new game changes the deal serial, so an equal value afterwards shows that the key
        // did not reach New Game.
        const unsigned serial = t.DealSerial;
        test::MessageRecorder messages;
        F6();
        ASSERT_EQ(Stop(f), "cmdReDeal");
        EXPECT_TRUE(MarkedAsFocused(QApplication::focusWidget()));
        const int pile = f.focus().Pile();
        // Keys goes straight to the view although the button has the focus, so this checks that
        // the view itself ignores table keys in that state.
        f.Keys("H");
        EXPECT_EQ(f.focus().Pile(), pile) << "the table's keys wait until it has the keyboard";
        QTest::keyClick(QApplication::focusWidget(), press);
        EXPECT_EQ(t.DealSerial, serial) << "no new deal";
        EXPECT_TRUE(messages.texts.empty());
        EXPECT_GT(t.PileAt(t.StockPile).CardCount, 0) << "the piles went back to the stock";
        // Lets queued events run before the focus is read again, as the button has only just been
        // disabled.
        QCoreApplication::processEvents();
        EXPECT_EQ(Stop(f), "table") << "the button, now disabled, gives the keyboard back";
        EXPECT_FALSE(MarkedAsFocused(f.form->findChild<QPushButton*>("cmdReDeal")));
    }
    KeysFixture f(26);
    Activate(f);
    DealOutPerpetualMotionsStock(f);
    F6();
    ASSERT_EQ(Stop(f), "cmdReDeal");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(Stop(f), "table");
    EXPECT_TRUE(f.form->keyboard()->OutlineShown());
    EXPECT_EQ(f.t().PileAt(f.t().StockPile).CardCount, 0) << "Escape pressed nothing";
}

TEST(TableKeys, OnTheToolbarArrowsChooseAMarkedButtonEnterAndSpacePressItEscapeGoesBack) {
    KeysFixture f(1);
    Activate(f);
    Table& t = f.t();
    const unsigned serial = t.DealSerial;
    // Two cards dealt from the stock give Undo two steps to take back. The 24 cards become 22,
    // then 23 after Return on the Undo button and 24 after Space.
    f.Keys("H  ");
    const int stock = t.PileAt(t.StockPile).CardCount;
    F6();
    ASSERT_EQ(Stop(f), "mnuNew");
    EXPECT_TRUE(MarkedAsFocused(QApplication::focusWidget()));
    struct Step {
        Qt::Key key;
        const char* stop;
    };
    // Redo is disabled until something is undone, and is passed over.
    const Step steps[] = {
        {Qt::Key_Right, "mnuReStart"}, {Qt::Key_Right, "mnuUndo"}, {Qt::Key_Right, "tbHint"},
        {Qt::Key_Right, "tbSolve"},    {Qt::Key_Right, "mnuNew"},  {Qt::Key_Left, "tbSolve"},
        {Qt::Key_Left, "tbHint"},      {Qt::Key_Up, "tbHint"},     {Qt::Key_Down, "tbHint"},
        {Qt::Key_Left, "mnuUndo"},
    };
    for (const Step& s : steps) {
        // Kept so that the button just left can be checked for a mark that stayed behind; after Up
        // and Down it is the same widget, and that check is skipped.
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, s.key);
        ASSERT_EQ(Stop(f), s.stop);
        QWidget* now = QApplication::focusWidget();
        EXPECT_TRUE(MarkedAsFocused(now)) << s.stop;
        if (now != before) {
            EXPECT_FALSE(MarkedAsFocused(before)) << "the mark moved";
        }
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(t.PileAt(t.StockPile).CardCount, stock + 1);
    ASSERT_EQ(Stop(f), "mnuUndo");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(t.PileAt(t.StockPile).CardCount, stock + 2);
    // The second undo used up the log and disabled the button that had the focus; queued events
    // run before the new holder is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Stop(f), "mnuRedo") << "Undo, now disabled, hands the keyboard to its neighbour";
    EXPECT_TRUE(MarkedAsFocused(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(Stop(f), "table");
    EXPECT_TRUE(f.form->keyboard()->OutlineShown());
    EXPECT_EQ(t.DealSerial, serial) << "no key dealt a new game";
}

TEST(TableKeys, TheOutlineIsPaintedOnlyAfterATableKey) {
    KeysFixture f(1);
    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    EXPECT_FALSE(f.form->keyboard()->OutlineShown());
    f.Keys("TT");
    EXPECT_TRUE(f.form->keyboard()->OutlineShown());
    // The view is rendered into an image of its own size, so the pixels can be read at the
    // outline's coordinates.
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
    // The focus was on pile 1, so Left reaching pile 6 afterwards is possible only if this click
    // moved it to pile 7.
    QTest::mouseClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(f.focus().Pile(), 7);
    f.Keys("<");
    EXPECT_EQ(f.focus().Pile(), 6);
}

}  // namespace
}  // namespace cw
