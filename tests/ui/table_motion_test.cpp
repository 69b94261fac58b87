/*
 * Tests the movement layer over a card table: the card animator, the win celebration, the drop
 * target marks, and the form that ties them to real input. The model moves a card at once, while
 * the animator shows it at some other place until its flight ends, so the checks compare what is
 * shown with what the library holds. Some tests step time themselves through FrameAt, others run
 * the event loop and let the real timers work. In the form tests a flight must be landed or
 * started on purpose before the table is read, since a fresh deal is itself in flight.
 */
#include "ui/table_motion.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "games/catalogue.h"
#include "support/numbered_deal.h"
#include "support/positions.h"
#include "ui/card_painter.h"
#include "ui/form_fixture.h"
#include "ui/message_boxes.h"
#include "ui/table_view.h"
#include "ui/win_celebration.h"

namespace cw {
namespace {

using test::CardFromName;
using test::FormFixture;

// Cards drawn where the library says; `moved` go from their old place to a new one.
struct LibraryFixture {
    // Lays the pack in four rows of thirteen, 40 apart across and 30 down: card 5 stands at 10 + 4
    // * 40 = 170, 200 and card 14 starts the second row at 10, 230. The library is handed over
    // only after this, so these are the places the first glide starts from.
    LibraryFixture() {
        for (int card = 1; card <= 52; ++card) {
            lib.SetCardStatus(card, true);
            lib.DealCard(card, 10 + (card - 1) % 13 * 40, 200 + (card - 1) / 13 * 30);
        }
        animator.SetLibrary(&lib);
    }
    // Declared before the animator so that it is destroyed after it, because the animator is given
    // a pointer to it.
    CardLibrary lib;
    CardAnimator animator;
};

TEST(CardAnimator, AMovedCardTravelsFromWhereItWasShownAndLands) {
    LibraryFixture f;
    const qint64 start = f.animator.Now();
    f.lib.DrawCard(5, 600, 20);
    f.animator.Glide();
    ASSERT_TRUE(f.animator.Busy());
    int x = 0, y = 0;
    ASSERT_TRUE(f.animator.ShownAt(5, x, y));
    EXPECT_EQ(x, 10 + 4 * 40);
    EXPECT_EQ(y, 200);
    EXPECT_FALSE(f.animator.ShownAt(6, x, y));
    // Flights last between ShortestFlight and LongestFlight, so at half the shortest one the card
    // must be between its two places whatever length was chosen for it.
    f.animator.FrameAt(start + CardAnimator::ShortestFlight / 2);
    ASSERT_TRUE(f.animator.ShownAt(5, x, y));
    EXPECT_GT(x, 10 + 4 * 40);
    EXPECT_LT(x, 600);
    // Now() is read again here, after the glide began, so adding the longest flight to it is sure
    // to reach past the landing without any waiting.
    f.animator.FrameAt(f.animator.Now() + CardAnimator::LongestFlight);
    EXPECT_FALSE(f.animator.Busy());
    EXPECT_FALSE(f.animator.ShownAt(5, x, y));
}

// Checks a lower and an upper limit on a batch of flights. The clock is read on both sides of the
// call that starts them: the early limit counts from before it and the late one from after it, so
// a slow machine cannot break either.
TEST(CardAnimator, CascadesAndDealsKeepToTheirTimes) {
    struct Case {
        const char* name;
        bool deal;
        int cards;
        int total;
    };
    for (Case c : {Case{"fifty-two cards home", false, 52, CardAnimator::CascadeMilliseconds},
                   Case{"one card", false, 1, CardAnimator::LongestFlight},
                   Case{"a deal of one deck", true, 52, CardAnimator::DealMilliseconds}}) {
        SCOPED_TRACE(c.name);
        LibraryFixture f;
        const qint64 start = f.animator.Now();
        // The starting columns end at 10 + 12 * 40 = 490, so a target at 700 makes every drawn
        // card really travel; a card already in its place would have no flight to find below.
        for (int card = 1; card <= c.cards; ++card) f.lib.DrawCard(card, 700, 20);
        if (c.deal)
            f.animator.DealFrom(0, 0);
        else
            f.animator.Glide();
        const qint64 scheduled = f.animator.Now();
        // No card is there before the shortest flight is over.
        f.animator.FrameAt(start + CardAnimator::ShortestFlight - 1);
        int x = 0, y = 0;
        for (int card = 1; card <= c.cards; ++card) EXPECT_TRUE(f.animator.ShownAt(card, x, y));
        f.animator.FrameAt(scheduled + c.total);
        EXPECT_FALSE(f.animator.Busy());
    }
}

TEST(CardAnimator, ADealtCardIsUnseenUntilItLeavesTheStock) {
    LibraryFixture f;
    for (int card = 1; card <= 52; ++card) f.lib.DrawCard(card, 300, 300);
    f.animator.DealFrom(0, 0);
    // Read after DealFrom, so one millisecond later the first card has certainly set off. The last
    // card has to land within DealMilliseconds, so just before that limit it must have left the
    // stock as well.
    const qint64 start = f.animator.Now();
    f.animator.FrameAt(start + 1);
    const auto& order = f.lib.PaintOrder();
    // Copied as numbers because the reference follows the library's own list, which later drawing
    // may reorder; the glide at the end asks for the order afresh.
    const int first = order[0], last = order[51];
    EXPECT_FALSE(f.animator.HiddenNow(first));
    EXPECT_TRUE(f.animator.HiddenNow(last));
    f.animator.FrameAt(start + CardAnimator::DealMilliseconds - 1);
    EXPECT_FALSE(f.animator.HiddenNow(last));
    // A glide keeps its waiting cards in view where they were.
    f.animator.FinishAll();
    for (int card = 1; card <= 52; ++card) f.lib.DrawCard(card, 600, 30);
    f.animator.Glide();
    EXPECT_FALSE(f.animator.HiddenNow(f.lib.PaintOrder()[51]));
}

// The times given to this FrameAt count from the start of the run, unlike the animator's, which
// are values on its own clock.
TEST(WinCelebration, EndsWithinItsTimeAndRepaintsWhatItCovered) {
    CardPainter painter;
    WinCelebration celebration(painter);
    Rect damage;
    celebration.repaint = [&damage](const Rect& r) { damage = damage.United(r); };
    std::vector<WinCelebration::Launch> cards;
    for (int card = 1; card <= 52; ++card) cards.push_back({card, 500, 10});
    celebration.Start(cards, 800, 600);
    ASSERT_TRUE(celebration.Running());
    celebration.FrameAt(400);
    EXPECT_FALSE(damage.Empty());
    EXPECT_TRUE(celebration.Running());
    // Emptied so that the last check sees only what the closing frame repaints, not the areas
    // gathered while the cards were flying.
    damage = {};
    celebration.FrameAt(WinCelebration::LongestMilliseconds);
    EXPECT_FALSE(celebration.Running());
    // The cards still on the table are taken off it again.
    EXPECT_FALSE(damage.Empty());
}

// A won table's cards leave from where its game gathered them, from the tops of those piles in
// turn; nothing else on the table goes, nor a card lying face down.
TEST(WinCelebration, TheCardsLeaveFromWhereTheGameGatheredThem) {
    struct Case {
        const char* game;
        std::vector<std::pair<int, std::string>> piles;
        std::string firstToLeave;
        size_t leaving;
    };
    const Case cases[] = {
        {"Klondike", {{8, "AC 2C 3C"}, {9, "AD"}, {1, "KS"}}, "3C AD 2C AC", 4},
        {"Scorpion",
         {{1, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS"},
          {2, "KH* QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH"},
          {3, "5D"}},
         "AS AH 2S 2H 3S 3H",
         25},
        {"Spider", {{12, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS"}, {1, "KH"}}, "AS 2S 3S", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        test::NumberedDeal deal(GameNumberByName(c.game), 1);
        Table& t = deal.table;
        test::Arrange(t, c.piles);
        const std::vector<WinCelebration::Launch> launches = GatheredLaunches(t);
        // Must stop the test on a wrong count, because the loop below indexes the launches by the
        // expected order.
        ASSERT_EQ(launches.size(), c.leaving);
        const std::vector<int> first = test::CardsFromNames(c.firstToLeave);
        for (size_t k = 0; k < first.size(); ++k) EXPECT_EQ(launches[k].card, first[k]) << k;
        for (const WinCelebration::Launch& l : launches) {
            EXPECT_EQ(l.x, t.Lib.GetCardX(l.card));
            EXPECT_EQ(l.y, t.Lib.GetCardY(l.card));
        }
    }
}

// A second Glide has to do two things at once: drop the flight of a card taken off the table, and
// keep the flight of a card whose target has not changed since the first.
TEST(CardAnimator, HiddenCardsLeaveTheirFlightAndOffShowsAtOnce) {
    LibraryFixture f;
    f.lib.DrawCard(1, 500, 30);
    f.lib.DrawCard(2, 500, 30);
    f.animator.Glide();
    f.lib.RemoveCard(1);
    f.animator.Glide();
    int x = 0, y = 0;
    EXPECT_FALSE(f.animator.ShownAt(1, x, y));
    EXPECT_TRUE(f.animator.ShownAt(2, x, y));
    f.animator.FinishAll();
    EXPECT_FALSE(f.animator.Busy());

    f.animator.SetEnabled(false);
    f.lib.DrawCard(3, 400, 30);
    f.animator.Glide();
    EXPECT_FALSE(f.animator.Busy());
}

// Paints the widget into an image of its own size, so that window coordinates serve directly as
// pixel positions and no paint event has to be waited for.
QImage Render(QWidget* view) {
    QImage image(view->size(), QImage::Format_ARGB32);
    view->render(&image);
    return image;
}

// Whether the table shows at a point given in table units; the felt varies the colour a little,
// a card is far from it.
bool TableAt(const QImage& image, const TableView& view, int x, int y) {
    const QColor c(image.pixel(view.ToWindow(QPointF(x, y)).toPoint()));
    const QColor table = view.BackColor();
    return std::abs(c.red() - table.red()) + std::abs(c.green() - table.green()) +
               std::abs(c.blue() - table.blue()) <
           60;
}

// Frame timers of a quiet table must not run: only the one-second timer may.
int FastTimersRunning(QObject& form) {
    int running = 0;
    for (QTimer* timer : form.findChildren<QTimer*>())
        if (timer->isActive() && timer->interval() < 1000) ++running;
    return running;
}

// Klondike with the Aces on top of piles 1..4, the deal already landed.
struct AcesUp : FormFixture {
    // The deck is stacked before Restart because that is what deals it. The deal then starts its
    // own flights, which FinishAll ends so that a test begins with nothing moving.
    AcesUp() : FormFixture(1, false, true) {
        test::StackDeck(t(), "AS AH AD AC");
        form->session().Restart();
        form->motion().FinishAll();
    }
};

TEST(TableMotion, ADoubleClickedCardTravelsHomeAndEndsWhereTheModelPutItAtOnce) {
    AcesUp f;
    Table& t = f.t();
    const int ace = TopCard(t, 1);
    const QPoint from = f.At(ace);
    QTest::mouseDClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, from);
    // The model moved at once; the card is still shown on its way.
    const int foundation = t.Lib.GetUser2(ace);
    ASSERT_TRUE(t.IsFoundation(foundation));
    CardAnimator& animator = f.form->motion().Animator();
    int x = 0, y = 0;
    ASSERT_TRUE(animator.ShownAt(ace, x, y));
    EXPECT_NE(x, t.Lib.GetCardX(ace));
    EXPECT_GT(FastTimersRunning(*f.form), 0);

    // Runs the event loop, so here the form's own frame timer has to carry the Ace home. The later
    // check for fast timers then proves that this timer stopped by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!animator.Busy(), 2000);
    QCoreApplication::processEvents();
    const QImage image = Render(f.form->view());
    const TableView& view = *f.form->view();
    // The point 35, 48 from the card's corner lies well within the card, so finding anything but
    // table colour there means the card was painted at its final place.
    EXPECT_FALSE(TableAt(image, view, t.Lib.GetCardX(ace) + 35, t.Lib.GetCardY(ace) + 48));
    EXPECT_EQ(FastTimersRunning(*f.form), 0);
}

TEST(TableMotion, AClickDuringTheDealEndsItAndActsOnTheDealtTable) {
    FormFixture f(1, false, true);
    Table& t = f.t();
    test::StackDeck(t, "AS");
    f.form->session().Restart();
    CardAnimator& animator = f.form->motion().Animator();
    // Starts the deal's flights now rather than whenever the form would get to them, so that the
    // click below is certain to fall in the middle of the deal.
    f.form->motion().AfterChange();
    ASSERT_TRUE(animator.Busy());
    const int ace = TopCard(t, 1);
    ASSERT_EQ(ace, CardFromName("AS"));
    QTest::mouseDClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, f.At(ace));
    EXPECT_TRUE(t.IsFoundation(t.Lib.GetUser2(ace)));
    // Only the Ace is still on its way: the deal landed before the click acted.
    int x = 0, y = 0;
    // The Ace is left out because the double click has given it a new flight of its own. Any other
    // card still shown on its way would mean the deal had not been landed.
    for (int card = 1; card <= t.CardTotal; ++card)
        if (card != ace) {
            EXPECT_FALSE(animator.ShownAt(card, x, y)) << card;
        }
    EXPECT_TRUE(animator.ShownAt(ace, x, y));
}

TEST(TableMotion, AMenuCommandDuringAFlightLandsItFirst) {
    AcesUp f;
    Table& t = f.t();
    const int ace = TopCard(t, 1);
    QTest::mouseDClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, f.At(ace));
    ASSERT_TRUE(f.form->motion().Animator().Busy());
    f.form->action("mnuUndo")->trigger();
    // The Undo acted on the landed table and sends the Ace back on its own way.
    EXPECT_EQ(t.Lib.GetUser2(ace), 1);
    int x = 0, y = 0;
    ASSERT_TRUE(f.form->motion().Animator().ShownAt(ace, x, y));
    // The model has to be back as dealt at once, with every foundation empty, even though the Ace
    // is still shown travelling back to pile 1.
    for (int foundation = t.FirstFoundation; foundation <= t.LastFoundation; ++foundation)
        EXPECT_EQ(t.PileAt(foundation).CardCount, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!f.form->motion().Animator().Busy(), 2000);
}

// Unlike Undo, this key moves no card, so after the landing no new flight begins: the animator is
// idle and the Ace stays on the foundation it had been sent to.
TEST(TableMotion, AKeyDuringAFlightLandsItFirst) {
    AcesUp f;
    Table& t = f.t();
    const int ace = TopCard(t, 1);
    QTest::mouseDClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, f.At(ace));
    ASSERT_TRUE(f.form->motion().Animator().Busy());
    f.form->view()->setFocus();
    QTest::keyClick(f.form->view(), Qt::Key_Right);
    EXPECT_FALSE(f.form->motion().Animator().Busy());
    EXPECT_TRUE(t.IsFoundation(t.Lib.GetUser2(ace)));
}

TEST(TableMotion, TheWinBoxOpensOverThePaintedFinalPosition) {
    FormFixture f(1, false, true);
    Table& t = f.t();
    // One move short of a win: three full suits, spades up to the Queen, and the King of Spades
    // alone on pile 1. That makes 39 + 12 + 1 = 52 cards.
    test::Arrange(t, {{8, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"},
                      {9, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD"},
                      {10, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH"},
                      {11, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS"},
                      {1, "KS"}});
    // Arranging changes only the model, so the form is told of it and the resulting flights are
    // ended; otherwise the double click would meet a table still in motion.
    f.form->motion().AfterChange();
    f.form->motion().FinishAll();
    const int king = CardFromName("KS");
    const QPoint from = f.At(king);
    // Kept from before the move, since afterwards the library gives the King's place on the
    // foundation. Pile 1 is empty by then, so bare table must show here.
    const int kingX = t.Lib.GetCardX(king), kingY = t.Lib.GetCardY(king);
    bool checked = false;
    // Has to be set up before the double click, because the message box opens inside that call and
    // holds it until answered. The checked flag guards against the box never opening, in which
    // case none of the checks inside would have run.
    test::InsideNextMessageBox(QMessageBox::Cancel, [&] {
        checked = true;
        EXPECT_FALSE(f.form->motion().Animator().Busy());
        const QImage image = Render(f.form->view());
        const TableView& view = *f.form->view();
        EXPECT_FALSE(TableAt(image, view, t.PileAt(11).Left + 35, t.PileAt(11).Top + 60));
        EXPECT_TRUE(TableAt(image, view, kingX + 30, kingY + 40));
        // Behind the box, once it has painted itself.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return f.form->motion().Celebration().Running(); }, 2000));
    });
    QTest::mouseDClick(f.form->view(), Qt::LeftButton, Qt::NoModifier, from);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(t.GameOver);
    EXPECT_EQ(TopCard(t, 11), king);
    // Cancel closes the table, and nothing goes on moving in it.
    QTRY_VERIFY_WITH_TIMEOUT(!f.form->isVisible(), 2000);
    EXPECT_FALSE(f.form->motion().Celebration().Running());
    EXPECT_EQ(FastTimersRunning(*f.form), 0);
}

// The expected targets are worked out from the table while the Ace is still held, and the marks
// must match them one for one and in the same order. The marks are kept by reference, so the check
// after the release sees their new state.
TEST(TableMotion, HeldCardsMarkTheirTargetsUntilReleased) {
    AcesUp f;
    Table& t = f.t();
    const int ace = TopCard(t, 1);
    QWidget* v = f.form->view();
    const QPoint grab = f.At(ace);
    QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(v, grab + QPoint(0, 120));
    const DropTargetMarks& marks = f.form->motion().Marks();
    std::vector<int> targets = DropTargets(t);
    ASSERT_EQ(targets.size(), 4u);  // the four empty foundations
    ASSERT_EQ(marks.Places().size(), targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        const Pile& pile = t.PileAt(targets[i]);
        EXPECT_EQ(marks.Places()[i].left, pile.Left);
        EXPECT_EQ(marks.Places()[i].top, pile.Top);
    }
    QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, grab + QPoint(0, 120));
    EXPECT_FALSE(marks.Shown());
    // A refused drop flies back from where it was let go.
    int x = 0, y = 0;
    EXPECT_EQ(t.Lib.GetUser2(ace), 1);
    ASSERT_TRUE(f.form->motion().Animator().ShownAt(ace, x, y));
    // The card was let go 120 pixels below where it was grabbed, so the flight home starts lower
    // on the table, with a larger y than the place it returns to.
    EXPECT_GT(y, t.Lib.GetCardY(ace));
}

// Covers the two options from menu to settings to a new window: their place in the menu, their
// effect when switched off, and that a second form sharing the same application object starts with
// them off.
TEST(TableMotion, TheOptionsAreThePlayersOwnAndOffMeansAtOnce) {
    AcesUp f;
    QAction* animations = f.form->action("mnuAnimations");
    QAction* targets = f.form->action("mnuDropTargets");
    ASSERT_NE(animations, nullptr);
    ASSERT_NE(targets, nullptr);
    // After Shuffles, behind a separator, in this order, after the view's entries.
    QList<QAction*> entries = f.form->findChild<QMenu*>("mnuOptions")->actions();
    qsizetype at = entries.indexOf(animations);
    // Keeps the look back over five entries within the list. It also catches a missing entry, for
    // which indexOf gives -1.
    ASSERT_GE(at, 5);
    EXPECT_EQ(entries[at - 3], f.form->action("mnuScale"));
    EXPECT_EQ(entries[at - 2], f.form->action("mnuToolbar"));
    EXPECT_EQ(entries[at - 1], f.form->action("mnuStatusLine"));
    EXPECT_TRUE(entries[at - 4]->isSeparator());
    EXPECT_EQ(entries[at - 5], f.form->findChild<QMenu*>("mnuShuffles")->menuAction());
    EXPECT_EQ(entries[at + 1], targets);
    EXPECT_EQ(animations->text(), "&Animations");
    EXPECT_EQ(targets->text(), "Show Drop Tar&gets");
    EXPECT_TRUE(animations->isChecked());
    EXPECT_TRUE(targets->isChecked());

    animations->trigger();
    targets->trigger();
    EXPECT_EQ(f.Setting("Global", "AnnAnimations"), "0");
    EXPECT_EQ(f.Setting("Global", "AnnDropTargets"), "0");
    Table& t = f.t();
    const int ace = TopCard(t, 1);
    QWidget* v = f.form->view();
    QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, f.At(ace));
    QTest::mouseMove(v, f.At(ace) + QPoint(0, 120));
    EXPECT_FALSE(f.form->motion().Marks().Shown());
    QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, f.At(ace) + QPoint(0, 120));
    // The top of pile 2 is an Ace as well, so this is a legal move home; with animations off it
    // must leave neither a flight nor a running frame timer.
    QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, f.At(TopCard(t, 2)));
    EXPECT_FALSE(f.form->motion().Animator().Busy());
    EXPECT_EQ(FastTimersRunning(*f.form), 0);

    // The first window is closed before the second one opens, so that the new form has only the
    // saved settings to take its check marks from.
    f.form->close();
    GameForm again(f.app, "");
    ASSERT_TRUE(again.OpenGame(1));
    EXPECT_FALSE(again.action("mnuAnimations")->isChecked());
    EXPECT_FALSE(again.action("mnuDropTargets")->isChecked());
    again.close();
}

// Where every card lies before an input, to tell the cards it moved.
std::vector<std::array<int, 3>> Places(const Table& t) {
    std::vector<std::array<int, 3>> places;
    for (int card = 1; card <= t.CardTotal; ++card)
        if (t.Lib.Card(card).shown)
            places.push_back({card, t.Lib.GetCardX(card), t.Lib.GetCardY(card)});
    return places;
}

// Compares places only: a card that turned over where it lay is not reported, nor one that has
// since been taken off the table.
std::vector<int> MovedSince(const Table& t, const std::vector<std::array<int, 3>>& before) {
    std::vector<int> moved;
    for (const auto& [card, x, y] : before)
        if (t.Lib.Card(card).shown && (t.Lib.GetCardX(card) != x || t.Lib.GetCardY(card) != y))
            moved.push_back(card);
    return moved;
}

// A press and release where the window system puts them, as quick as a player's click.
void Click(FormFixture& f, QPoint at) {
    QTest::mousePress(f.form->view(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(f.form->view(), Qt::LeftButton, Qt::NoModifier, at);
}

// A point just inside the pile's corner, taken from the pile and not from a card, so it also works
// when the pile is empty.
QPoint PilePlace(FormFixture& f, int pile) {
    const Pile& p = f.t().PileAt(pile);
    return f.Window(p.Left + 20, p.Top + 10);
}

// TopCard gives 0 for an empty pile, and the pile's own place is used then. The Klondike case that
// turns the waste back relies on this, as its stock has no cards left to click.
QPoint TopOf(FormFixture& f, int pile) {
    const int top = TopCard(f.t(), pile);
    return top != 0 ? f.At(top) : PilePlace(f, pile);
}

// Moves the table makes by itself on a click (or a drop on a matching card): each card it moves
// is shown on its way, and all have landed within a turn's time; switched off, at once.
TEST(TableMotion, EveryCardAClickMovesGlidesAndLandsInTime) {
    using Setup = std::function<void(Table&)>;
    using Act = std::function<void(FormFixture&)>;
    struct Case {
        const char* name;
        const char* game;
        Setup setup;
        Act act;
        // The first and the last card of a dealt row set off one after the other.
        bool staggered = false;
    };
    const Setup asDealt = [](Table&) {};
    const Act clickStock = [](FormFixture& f) { Click(f, TopOf(f, f.t().StockPile)); };
    // The 5C and 4D are one rank apart, so the tableau card can go to the waste on a click. The
    // two face-down cards serve the case that clicks the stock instead.
    const Setup golf = [](Table& t) {
        test::Arrange(t, {{t.FirstTableau, "5C"}, {t.WastePile, "4D"}, {t.StockPile, "KS* QH*"}});
    };
    const Case cases[] = {
        {"Klondike stock", "Klondike", asDealt, clickStock},
        {"Klondike waste back", "Klondike",
         [](Table& t) {
             test::Arrange(t, {{t.WastePile, "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"}, {1, "KS"}});
         },
         clickStock},
        {"Canfield stock", "Canfield", asDealt, clickStock},
        {"Spider row", "Spider", asDealt, clickStock, true},
        {"Spiderette row", "Spiderette", asDealt, clickStock, true},
        {"Golf card", "Golf", golf, [](FormFixture& f) { Click(f, TopOf(f, f.t().FirstTableau)); }},
        {"Golf stock", "Golf", golf, clickStock},
        {"Five Piles King", "Five Piles",
         [](Table& t) {
             test::Arrange(t, {{1, "KS"}, {2, "5C"}, {3, "8D"}});
         },
         [](FormFixture& f) { Click(f, TopOf(f, 1)); }},
        {"Fourteen Out pair", "Fourteen Out",
         [](Table& t) {
             // Both 5 + 9 and 6 + 8 make fourteen, but only the first pair is dragged together.
             // This is the one case played by a drop instead of a click.
             test::Arrange(t, {{1, "5C"}, {2, "9D"}, {3, "6H"}, {4, "8S"}});
         },
         [](FormFixture& f) { f.Drag(TopOf(f, 1), TopOf(f, 2)); }},
        {"Perpetual Motion card", "Perpetual Motion",
         [](Table& t) {
             test::Arrange(t, {{1, "5C"}, {2, "9D 5D"}, {5, "KS* QS*"}});
             t.RuleType = 1;
         },
         [](FormFixture& f) { Click(f, TopOf(f, 2)); }},
        {"Strategy card", "Strategy",
         [](Table& t) {
             test::Arrange(t, {{t.StockPile, "5C 9D"}});
         },
         [](FormFixture& f) { Click(f, PilePlace(f, 1)); }},
        {"Perpetual Motion redeal", "Perpetual Motion",
         [](Table& t) {
             test::Arrange(t, {{1, "AC 2C 3C 4C 5C"},
                               {2, "AD 2D 3D 4D 5D"},
                               {3, "AH 2H 3H 4H 5H"},
                               {4, "AS 2S 3S 4S 5S"}});
             // Set by hand because the table was arranged, not played to this point. Qt ignores
             // click() on a disabled button, so the flag must reach the button first, through the
             // idle click made in the loop below before the case acts.
             t.Menu.cmdReDeal.enabled = true;
         },
         [](FormFixture& f) { f.form->findChild<QPushButton*>("cmdReDeal")->click(); }},
    };
    for (const Case& c : cases) {
        // Each case runs twice, on a new form each time, so the table arranged or the flights
        // begun in one run cannot reach the next.
        for (bool animations : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (animations ? " gliding" : " at once"));
            FormFixture f(GameNumberByName(c.game), false, animations, 1);
            ASSERT_TRUE(f.opened);
            Table& t = f.t();
            c.setup(t);
            // Any input brings the window up to the arranged table.
            Click(f, f.Window(1, 1));
            // The recorded places must be those of a table at rest. A flight left over from the
            // deal or the arranging would be mistaken for one that the input caused.
            f.form->motion().FinishAll();
            CardAnimator& animator = f.form->motion().Animator();
            const auto before = Places(t);
            const qint64 start = animator.Now();
            c.act(f);
            // The glides are timed from when the input set them going, which a slow build
            // (the sanitizers) reaches a little after the input began.
            const qint64 acted = animator.Now();
            const std::vector<int> moved = MovedSince(t, before);
            // A click that did nothing would let every loop below pass without checking a card.
            ASSERT_FALSE(moved.empty());
            int x = 0, y = 0;
            if (!animations) {
                EXPECT_FALSE(animator.Busy());
                for (int card : moved) EXPECT_FALSE(animator.ShownAt(card, x, y)) << card;
                continue;
            }
            for (int card : moved) {
                if (!animator.ShownAt(card, x, y)) {
                    ADD_FAILURE() << "not on its way: " << card;
                    continue;
                }
                EXPECT_TRUE(x != t.Lib.GetCardX(card) || y != t.Lib.GetCardY(card)) << card;
            }
            // Amounts to landing no later than acted + TurnMilliseconds. If the input began at
            // 1000 and returned at 1030, the 30 spent inside it is allowed on top of the turn.
            EXPECT_LE(animator.LandsBy() - start, CardAnimator::TurnMilliseconds + (acted - start));
            if (c.staggered) {
                // Part way, the row's first card has left the stock while its last still waits.
                animator.FrameAt(start + CardAnimator::ShortestFlight / 2);
                // A card counts as waiting while it has a flight but is still shown at its
                // recorded old place. The lookup is needed because the library already gives the
                // card's new place.
                auto waiting = [&](int card) {
                    for (const auto& [was, wasX, wasY] : before)
                        if (was == card)
                            return animator.ShownAt(card, x, y) && x == wasX && y == wasY;
                    return false;
                };
                EXPECT_FALSE(waiting(TopCard(t, t.FirstTableau)));
                EXPECT_TRUE(waiting(TopCard(t, t.LastTableau)));
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return !animator.Busy(); }, 2000));
            for (int card : moved) EXPECT_FALSE(animator.ShownAt(card, x, y)) << card;
        }
    }
}

// A stock card turns over on its way: it shows its back, stands edge on, then shows its face.
TEST(TableMotion, AStockCardTurnsOverOnItsWay) {
    FormFixture f(GameNumberByName("Klondike"), false, true, 1);
    ASSERT_TRUE(f.opened);
    Table& t = f.t();
    f.form->motion().FinishAll();
    const int card = TopCard(t, t.StockPile);
    CardAnimator& animator = f.form->motion().Animator();
    const qint64 start = animator.Now();
    Click(f, f.At(card));
    ASSERT_EQ(t.Lib.GetUser2(card), t.WastePile);
    // Starts as true so that the check for the back below can only pass if Turning really wrote
    // its answer.
    bool faceUp = true;
    double width = 0;
    animator.FrameAt(start);
    ASSERT_TRUE(animator.Turning(card, faceUp, width));
    EXPECT_FALSE(faceUp);
    double narrowest = width;
    bool facedUp = false;
    // Read while the flight is still under way, as the loop needs its end in advance.
    const qint64 end = animator.LandsBy();
    // Steps of 4 milliseconds are fine enough to catch a frame where the card stands nearly edge
    // on; with coarse steps the narrow moment could be jumped over.
    for (qint64 at = start; at < end; at += 4) {
        animator.FrameAt(at);
        if (!animator.Turning(card, faceUp, width)) break;
        narrowest = std::min(narrowest, width);
        facedUp = facedUp || faceUp;
    }
    EXPECT_LT(narrowest, 0.3);
    EXPECT_TRUE(facedUp);
    animator.FrameAt(end);
    EXPECT_FALSE(animator.Busy());
}

// The second of two quick clicks acts on the table as the first left it, its glide landed.
TEST(TableMotion, AQuickSecondClickLandsTheFirstGlide) {
    FormFixture f(GameNumberByName("Klondike"), false, true, 1);
    ASSERT_TRUE(f.opened);
    Table& t = f.t();
    f.form->motion().FinishAll();
    CardAnimator& animator = f.form->motion().Animator();
    const int first = TopCard(t, t.StockPile);
    Click(f, f.At(first));
    int x = 0, y = 0;
    ASSERT_TRUE(animator.ShownAt(first, x, y));
    const int second = TopCard(t, t.StockPile);
    // Only the press is sent at first, because it is the press that lands the first glide, turns
    // the second card and starts its flight. The release that follows is input too, but it must
    // not cut that new flight short.
    QTest::mousePress(f.form->view(), Qt::LeftButton, Qt::NoModifier, f.At(second));
    EXPECT_FALSE(animator.ShownAt(first, x, y));
    EXPECT_EQ(t.Lib.GetUser2(second), t.WastePile);
    EXPECT_TRUE(animator.ShownAt(second, x, y));
    QTest::mouseRelease(f.form->view(), Qt::LeftButton, Qt::NoModifier, f.At(second));
    EXPECT_TRUE(animator.ShownAt(second, x, y));
}

}  // namespace
}  // namespace cw
