/*
 * Opens real game windows on screens of chosen sizes and checks that table and window coordinates
 * agree, that shown cards stay inside the view, and that sizes and switches survive being stored.
 * A SessionFixture holds the settings and the session, and a ScaledForm built on it opens the
 * game, so a test writes its settings between the two. After a resize or a menu command the event
 * loop has to run before the view's scale, mapping and size can be read. Sizes are stored as
 * pixels times 15, and the scaling switch as -1 or 0. Tests that need a legal move try one seed
 * after another, since a single deal may offer none.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <string>

#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "session/table_scale.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"
#include "ui/message_boxes.h"
#include "ui/status_line.h"
#include "ui/table_scaler.h"
#include "ui/table_toolbar.h"
#include "ui/table_view.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace cw {
namespace {

// A table window on a screen of the given size, its available area the whole screen.
struct ScaledForm {
    // The screen and its available area are overridden before OpenGame, so the window is sized for
    // the given screen and not for the machine running the test. The events processed afterwards
    // let the layout settle, which the sizes read by the tests depend on.
    explicit ScaledForm(test::SessionFixture& f, int game = 1, Size screen = {1280, 1024})
        : form(std::make_unique<GameForm>(f.app, "")) {
        form->screenOverride = screen;
        form->areaOverride = ScreenArea{0, 0, screen.width, screen.height};
        // Kept for the test to check and not asserted here, because a refused game is an accepted
        // result on small screens.
        opened = form->OpenGame(game);
        QCoreApplication::processEvents();
    }
    // Several tests close the form themselves to read what closing writes; the form is then closed
    // a second time here. The fixture is declared before the ScaledForm in each test, so it is
    // still alive at this point.
    ~ScaledForm() {
        if (form) form->close();
    }
    Table& t() { return form->session().table; }
    TableView& view() { return *form->view(); }
    // Takes table coordinates and rounds to the nearest whole window pixel, as the simulated mouse
    // events take whole points.
    QPoint Window(double x, double y) { return view().ToWindow(QPointF(x, y)).toPoint(); }
    // A point 20 right and 10 down from the card's corner, measured on the table and then mapped.
    // At scale 2 it lies 40 and 20 pixels from the drawn corner, so it hits the same spot of the
    // card at any scale.
    QPoint On(int card) { return Window(t().Lib.GetCardX(card) + 20, t().Lib.GetCardY(card) + 10); }
    // Resizes the window until its table is drawn at about this scale.
    void ScaleTo(double scale) {
        Size table = view().TableExtent();
        // The form's height that is not table, such as the menu bar. It has to be added back,
        // since the scale follows from the view's size and not from the form's.
        int extra = form->height() - view().height();
        // The casts cut off fractions, and the 2 spare pixels keep the view from ending up smaller
        // than asked. A table 840 wide at scale 1.5 asks for 1262 pixels.
        form->resize(static_cast<int>(table.width * scale) + 2,
                     static_cast<int>(table.height * scale) + extra + 2);
        QCoreApplication::processEvents();
    }
    // Every shown card lies inside the view.
    std::string CardOutsideView() {
        // Gives the number of the first card that sticks out, as text, or an empty text when none
        // does. Comparing it with "" makes a failed test print the card.
        QRectF inside(view().rect());
        for (int card = 1; card <= MaxCards; ++card) {
            const CardState& c = t().Lib.Card(card);
            if (!c.shown) continue;
            QRectF r = view().ToWindow(Rect::OfCard(c.x, c.y));
            // Half a pixel of slack on each side, since scaled card rectangles have fractional
            // edges.
            if (!inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) return std::to_string(card);
        }
        return "";
    }
    std::unique_ptr<GameForm> form;
    bool opened = false;
};

// A tableau top card and another tableau top card it may go on by the Klondike rule.
bool FindKlondikeMove(Table& t, int& card, int& target) {
    // Tries ordered pairs of the seven piles and stops at the first that fits. Without a match
    // card and target keep the caller's values.
    for (int from = 1; from <= 7; ++from)
        for (int to = 1; to <= 7; ++to) {
            int c = TopCard(t, from), top = TopCard(t, to);
            // TopCard gives 0 for an empty pile, so a king's move to an empty pile is not
            // considered here.
            if (c == 0 || top == 0 || to == from) continue;
            // One lower in value and of the other colour: a red 6 fits a black 7, as 6 == 7 - 1,
            // but not a red 7 or a black 8.
            if (CardLibrary::GetCardValue(c) == CardLibrary::GetCardValue(top) - 1 &&
                CardLibrary::GetCardColor(c) != CardLibrary::GetCardColor(top)) {
                card = c;
                target = top;
                return true;
            }
        }
    return false;
}

TEST(TableScale, ADragAtWindowPixelsMovesTheRightCardAtEveryScale) {
    for (double scale : {0.75, 1.0, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        bool moved = false;
        // The seed decides the deal, so each attempt needs a fixture and a window of its own.
        // Seeds 1 to 99 are tried until one has been played.
        for (uint64_t seed = 1; seed < 100 && !moved; ++seed) {
            test::SessionFixture f(seed);
            ScaledForm s(f);
            ASSERT_TRUE(s.opened);
            s.ScaleTo(scale);
            // ScaleTo works in whole pixels and adds two, so the scale is met closely but not
            // exactly.
            ASSERT_NEAR(s.view().Scale(), scale, 0.02);
            int card = 0, target = 0;
            if (!FindKlondikeMove(s.t(), card, target)) continue;
            // User2 is used as the number of the pile a card lies in. After the drop the dragged
            // card has to carry the target's number and be the top card of that pile.
            const int toPile = s.t().Lib.GetUser2(target);
            QWidget* v = &s.view();
            QPoint from = s.On(card), to = s.On(target);
            QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, from);
            // A first step to halfway, so that the drag is under way when the window changes size.
            QTest::mouseMove(v, (from + to) / 2);
            // A resize in the middle of the drag leaves the held card held.
            s.form->resize(s.form->width() + 1, s.form->height());
            QCoreApplication::processEvents();
            // The resize may have changed the mapping, so the target's place in the window is
            // worked out again. The earlier point belongs to the old size.
            to = s.On(target);
            QTest::mouseMove(v, to);
            QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, to);
            EXPECT_EQ(s.t().Lib.GetUser2(card), toPile);
            EXPECT_EQ(TopCard(s.t(), toPile), card);
            moved = true;
        }
        // Without this check the test would pass having moved nothing.
        EXPECT_TRUE(moved) << "no seed dealt a legal tableau move";
    }
}

TEST(TableScale, TheDefaultSizeShowsScaleOneWithTheBarsWithOrWithoutAStoredSize) {
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored 840 x 640" : "nothing stored");
        test::SessionFixture f;
        if (stored) {
            // 840 x 640 pixels are stored as 12600 and 9600.
            f.settings.WriteInt("Global", "Width", 840 * 15);
            f.settings.WriteInt("Global", "Height", 640 * 15);
        }
        ScaledForm s(f);
        ASSERT_TRUE(s.opened);
        EXPECT_TRUE(s.form->toolBar()->isVisible());
        EXPECT_TRUE(s.form->statusLine()->isVisible());
        EXPECT_EQ(s.view().Scale(), 1.0);
        EXPECT_EQ(s.view().Mapping().offsetX, 0.0);
        EXPECT_EQ(s.view().Mapping().offsetY, 0.0);
        EXPECT_EQ(s.view().width(), 840);
        // The 640 covers the menu bar and the table. The toolbar and the status line come on top
        // of it, so showing them takes nothing from the table.
        EXPECT_EQ(s.view().height(), 640 - s.form->menuBar()->height());
        // Closing writes the size without the bars, as it was read.
        s.form->close();
        EXPECT_EQ(f.Setting("Global", "Height"), std::to_string(640 * 15));
    }
}

// Klondike takes the placement's size; Seahaven Towers, Spider and Forty Thieves ask for their own.
TEST(TableScale, OnALargeScreenTheFirstWindowScalesTheCardsUp) {
    for (int game : {1, 15, 22, 27}) {
        for (bool scaling : {true, false}) {
            SCOPED_TRACE(std::string(GameName(game)) + (scaling ? " scaled" : " unscaled"));
            test::SessionFixture f;
            // -1 switches the scaling on and 0 switches it off.
            f.settings.WriteInt("Global", "AnnScaleCards", scaling ? -1 : 0);
            ScaledForm s(f, game, {1920, 1080});
            ASSERT_TRUE(s.opened);
            const int menu = s.form->menuBar()->height();
            if (scaling) {
                EXPECT_GT(s.view().Scale(), 1.2);
                // The window takes 85 percent of the screen's height, frame included: 918 of 1080
                // pixels, give or take 2 for rounding.
                EXPECT_NEAR(s.form->frameGeometry().height(), 1080 * 0.85, 2);
                // The designed table's proportions: it fills the view both ways.
                EXPECT_NEAR(s.view().width(), 840 * s.view().Scale(), 1);
                EXPECT_NEAR(s.view().height(), (640 - menu) * s.view().Scale(), 1);
            } else {
                EXPECT_EQ(s.view().Scale(), 1.0);
                EXPECT_EQ(s.view().width(), 840);
                EXPECT_EQ(s.view().height(), 640 - menu);
            }
            EXPECT_EQ(s.CardOutsideView(), "");
            // Closing stores the size it opened at, without the bars.
            const int height = menu + s.view().height();
            s.form->close();
            EXPECT_EQ(f.Setting("Global", "Height"), std::to_string(height * 15));
        }
    }
}

// A stored size opens as it was; the large games on a large screen keep it and scale to it.
TEST(TableScale, OnALargeScreenTheLargeGamesKeepAStoredSize) {
    for (int game : {1, 22}) {
        SCOPED_TRACE(GameName(game));
        test::SessionFixture f;
        // 1000 x 700 pixels, stored as 15000 and 10500. It differs from the 840 x 640 default both
        // ways, so a window that ignored the setting would show up.
        f.settings.WriteInt("Global", "Width", 1000 * 15);
        f.settings.WriteInt("Global", "Height", 700 * 15);
        ScaledForm s(f, game, {2560, 1440});
        ASSERT_TRUE(s.opened);
        EXPECT_EQ(s.form->width(), 1000);
        EXPECT_EQ(s.form->menuBar()->height() + s.view().height(), 700);
        // The stored size is larger than the default one both ways, so the cards have to grow with
        // it.
        EXPECT_GT(s.view().Scale(), 1.0);
        EXPECT_EQ(s.CardOutsideView(), "");
    }
}

// Shrunk as far as it goes, the window still shows every card: half the designed table with
// scaling on, the piles as they lie with it off, and never more than the screen.
TEST(TableScale, AWindowShrunkAsFarAsItGoesStillShowsTheWholeTable) {
    struct Case {
        int game;
        bool scaling;
        Size screen;
    };
    const Case cases[] = {
        {1, true, {1920, 1080}},   {22, true, {1920, 1080}}, {1, false, {1920, 1080}},
        {22, false, {1280, 1024}}, {22, false, {800, 600}},  {8, true, {640, 480}},
        {11, false, {1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameName(c.game)) + (c.scaling ? " scaled on " : " unscaled on ") +
                     std::to_string(c.screen.width));
        test::SessionFixture f;
        f.settings.WriteInt("Global", "AnnScaleCards", c.scaling ? -1 : 0);
        ScaledForm s(f, c.game, c.screen);
        ASSERT_TRUE(s.opened);
        // Kept to prove at the end that the window really became narrower, and that the other
        // checks did not merely look at the opening size.
        const QSize opened = s.form->size();
        // Far below what the window allows, so it stops at its own minimum size, which is what the
        // checks below look at.
        s.form->resize(100, 100);
        QCoreApplication::processEvents();
        EXPECT_EQ(s.CardOutsideView(), "");
        EXPECT_LE(s.form->frameGeometry().width(), c.screen.width);
        EXPECT_LE(s.form->frameGeometry().height(), c.screen.height);
        if (c.scaling) {
            const Size designed = s.form->scaler().Designed();
            EXPECT_GE(s.view().Scale(), MinTableScale);
            // Half the designed width, or the whole screen where that is narrower. A designed
            // width of 840 gives 420 on a screen of 1920.
            EXPECT_GE(s.view().width(), std::min(designed.width / 2, c.screen.width));
            EXPECT_LT(s.form->width(), opened.width()) << "the window could not shrink at all";
        }
    }
}

// Unscaled, a deal on a large window spreads its piles over it; the window may still be made
// as small as the designed table again.
TEST(TableScale, PilesSpreadOverALargeWindowDoNotHoldItLarge) {
    test::SessionFixture f;
    f.settings.WriteInt("Global", "AnnScaleCards", 0);
    ScaledForm s(f, 1, {1920, 1080});
    ASSERT_TRUE(s.opened);
    s.form->resize(1800, 1000);
    QCoreApplication::processEvents();
    // The resize comes before the new deal, because it is the deal that spreads the piles over the
    // window.
    s.form->session().NewGame();
    QCoreApplication::processEvents();
    // Makes sure that the piles did spread. With pile 7 still near its designed place the width
    // check below would prove nothing.
    ASSERT_GT(s.t().PileAt(7).Left, 1000);
    s.form->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.form->width(), s.form->scaler().Designed().width);
    EXPECT_LT(s.form->height(), 1000);
}

TEST(TableScale, EveryGameThatOpensFitsSmallScreens) {
    for (Size screen : {Size{640, 480}, Size{800, 600}}) {
        for (int game = 1; game <= GameCount; ++game) {
            SCOPED_TRACE(std::string(GameName(game)) + " on " + std::to_string(screen.width));
            test::SessionFixture f;
            // The large games refuse small screens with a message.
            test::AnswerNextMessageBox(QMessageBox::Ok);
            ScaledForm s(f, game, screen);
            if (!s.opened) {
                // A refusal is accepted at 640 only. At 800 each game has to open.
                EXPECT_LT(screen.width, 800) << "only the large games refuse, below 800";
                continue;
            }
            EXPECT_LE(s.form->frameGeometry().width(), screen.width);
            EXPECT_LE(s.form->frameGeometry().height(), screen.height);
            EXPECT_GE(s.view().Scale(), MinTableScale);
            EXPECT_EQ(s.CardOutsideView(), "");
        }
    }
}

TEST(TableScale, AGameSavedFromALargerTableIsSeenWhole) {
    test::SessionFixture f;
    // Laid out unscaled on a wide window, the piles spread over 1800 pixels.
    f.settings.WriteInt("Global", "AnnScaleCards", 0);
    f.settings.WriteInt("Global", "Width", 1800 * 15);
    f.settings.WriteInt("Global", "Height", 1000 * 15);
    int farRight = 0;
    {
        ScaledForm wide(f, 1, {1920, 1200});
        ASSERT_TRUE(wide.opened);
        farRight = wide.t().PileAt(7).Left;
        ASSERT_GT(farRight, 1000);
        wide.form->close();
    }
    // Written after the wide window has closed, since closing stores that window's own size and
    // would overwrite these values.
    f.settings.WriteInt("Global", "AnnScaleCards", -1);
    f.settings.WriteInt("Global", "Width", 840 * 15);
    f.settings.WriteInt("Global", "Height", 640 * 15);
    ScaledForm s(f);
    ASSERT_TRUE(s.opened);
    ASSERT_EQ(s.t().PileAt(7).Left, farRight) << "the saved game was not restored";
    // Pile 7 starts beyond 1000, so a window 840 wide can show it only by drawing the table
    // smaller.
    EXPECT_LT(s.view().Scale(), 1.0);
    // The table's extent reaches at least to the right edge of a card on pile 7, not just to the
    // pile's left edge.
    EXPECT_GE(s.view().TableExtent().width, farRight + CardWidth);
    EXPECT_EQ(s.CardOutsideView(), "");
}

TEST(TableScale, TheToolbarAndStatusLineFollowTheMenusAndTheMoves) {
    for (uint64_t seed = 1; seed < 100; ++seed) {
        test::SessionFixture f(seed);
        // Automatic moves after the drag would change the counts that are compared below.
        f.settings.WriteFlag("Klondike", "AnnAutoPlay", false);
        ScaledForm s(f);
        int card = 0, target = 0;
        if (!FindKlondikeMove(s.t(), card, target)) continue;
        TableToolBar& bar = *s.form->toolBar();
        StatusLine& line = *s.form->statusLine();
        QAction* undo = s.form->action("mnuUndo");
        // The toolbar has a widget for this action only if the menu's own QAction was added to it;
        // otherwise the result is null.
        QWidget* undoButton = bar.widgetForAction(undo);
        ASSERT_NE(undoButton, nullptr);
        EXPECT_FALSE(undoButton->isEnabled());
        EXPECT_EQ(line.FieldText("lblMoves"), "Moves: 0");
        EXPECT_EQ(line.FieldText("lblHome"), "Home: 0 of 52");
        // Hint and Solve are the menu's commands, with their state.
        QAction* hint = s.form->action("mnuHint");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(bar.Hint()->isEnabled(), hint->isEnabled());
        EXPECT_EQ(bar.Solve()->isEnabled(), s.form->action("mnuSolve")->isEnabled());
        hint->setEnabled(false);
        EXPECT_FALSE(bar.Hint()->isEnabled());
        // Has to be enabled again, because a disabled QAction ignores trigger() and the spy would
        // count nothing.
        hint->setEnabled(true);
        // The spy listens to the menu's action while the toolbar's is triggered, so a count of 1
        // shows that the button passes the command on, once.
        QSignalSpy hinted(hint, &QAction::triggered);
        bar.Hint()->trigger();
        EXPECT_EQ(hinted.count(), 1);

        QTest::mousePress(&s.view(), Qt::LeftButton, Qt::NoModifier, s.On(card));
        QTest::mouseMove(&s.view(), s.On(target));
        QTest::mouseRelease(&s.view(), Qt::LeftButton, Qt::NoModifier, s.On(target));
        ASSERT_EQ(s.t().Lib.GetUser2(card), s.t().Lib.GetUser2(target));
        // Read from the table and not assumed to be 1. What is fixed is that the status line shows
        // this number and that one undo lowers it by one.
        const int steps = UndoSteps(s.t());
        EXPECT_GE(steps, 1);
        EXPECT_TRUE(undoButton->isEnabled());
        EXPECT_EQ(line.FieldText("lblMoves"), QString("Moves: %1").arg(steps));

        QTest::mouseClick(undoButton, Qt::LeftButton);
        EXPECT_EQ(line.FieldText("lblMoves"), QString("Moves: %1").arg(steps - 1));
        EXPECT_TRUE(bar.widgetForAction(s.form->action("mnuRedo"))->isEnabled());

        line.SetDealNumber(12345);
        line.SetVerdict("Winnable");
        EXPECT_EQ(line.FieldText("lblDeal"), "Deal 12345");
        EXPECT_EQ(line.FieldText("lblVerdict"), "Winnable");
        // No deal number empties the field altogether, label included.
        line.SetDealNumber(std::nullopt);
        EXPECT_EQ(line.FieldText("lblDeal"), "");
        // One playable seed is enough. Leaving here skips the failure below, which is reached only
        // when no seed had a move.
        return;
    }
    FAIL() << "no seed dealt a legal tableau move";
}

TEST(TableScale, RedealsLeftShowWhereTheyAreLimited) {
    test::SessionFixture f;
    ScaledForm canfield(f, 7);  // Canfield-like games count their redeals
    ASSERT_TRUE(canfield.opened);
    // Takes the expected text from the game's own rules: a count if it limits redeals, an empty
    // field if not.
    QString expected = canfield.t().CountsRedeals
                           ? QString("Redeals left: %1").arg(canfield.t().MaxShuffles)
                           : QString();
    EXPECT_EQ(canfield.form->statusLine()->FieldText("lblRedeals"), expected);
    canfield.form->close();
    ScaledForm klondike(f, 1);
    EXPECT_EQ(klondike.form->statusLine()->FieldText("lblRedeals"), "");
}

TEST(TableScale, WithScalingOffTheTableIsTheWindowInPixels) {
    test::SessionFixture f;
    f.settings.WriteInt("Global", "AnnScaleCards", 0);
    ScaledForm s(f);
    ASSERT_TRUE(s.opened);
    EXPECT_FALSE(s.form->action("mnuScale")->isChecked());
    s.form->resize(1100, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.view().Scale(), 1.0);
    EXPECT_EQ(s.view().Mapping().offsetX, 0.0);
    // With scaling off the size the table is laid out for equals the view in pixels, whatever the
    // window's size.
    Size layout = s.form->TableSize();
    EXPECT_EQ(layout.width, s.view().width());
    EXPECT_EQ(layout.height, s.view().height());
    // The plain table colour, no felt.
    QImage image(s.view().size(), QImage::Format_ARGB32);
    s.view().render(&image);
    const Pile& first = s.t().PileAt(1);
    // A point 4 pixels right of pile 1, far down at row 620, where the background should show.
    // Table coordinates serve as image pixels here because the scale is 1 and the offset 0.
    QColor gap(image.pixel(first.Left + CardWidth + 4, 620));
    EXPECT_EQ(gap, s.view().BackColor());
    // Off again, a press at a card's pixel is a press on that card.
    int top = TopCard(s.t(), 1);
    EXPECT_EQ(s.view().ToWindow(QPointF(s.t().Lib.GetCardX(top), s.t().Lib.GetCardY(top))),
              QPointF(s.t().Lib.GetCardX(top), s.t().Lib.GetCardY(top)));
}

TEST(TableScale, TheViewMenuEntriesAreThePlayersAndKeepTheTableSize) {
    test::SessionFixture f;
    ScaledForm s(f);
    ASSERT_TRUE(s.opened);
    const int tableHeight = s.view().height();
    s.form->action("mnuToolbar")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.form->toolBar()->isVisible());
    // Hiding a bar has to shrink the window and leave the table as high as it was.
    EXPECT_EQ(s.view().height(), tableHeight);
    EXPECT_EQ(f.Setting("Global", "AnnShowToolbar"), "0");
    s.form->action("mnuStatusLine")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.form->statusLine()->isVisible());
    EXPECT_EQ(s.view().height(), tableHeight);
    EXPECT_EQ(f.Setting("Global", "AnnShowStatusLine"), "0");
    s.form->action("mnuScale")->trigger();
    EXPECT_FALSE(s.form->scaler().Scaling());
    EXPECT_EQ(f.Setting("Global", "AnnScaleCards"), "0");
    s.form->close();

    // A second window on the same fixture, so the switches it starts with are the ones the first
    // window stored.
    ScaledForm again(f);
    EXPECT_FALSE(again.form->toolBar()->isVisible());
    EXPECT_FALSE(again.form->statusLine()->isVisible());
    EXPECT_FALSE(again.form->action("mnuToolbar")->isChecked());
    EXPECT_FALSE(again.form->scaler().Scaling());
}

TEST(TableScale, AResizeDrawsStretchedImagesUntilTheSizeIsStill) {
    test::SessionFixture f;
    ScaledForm s(f);
    ASSERT_TRUE(s.opened);
    s.form->show();
    QCoreApplication::processEvents();
    // Paints once at the old scale, so that there are card images to stretch when the size
    // changes.
    s.view().repaint();
    s.ScaleTo(1.5);
    // repaint() draws at once, without waiting for the event loop, so this paint comes before the
    // settling time has run out.
    s.view().repaint();
    EXPECT_TRUE(s.view().Settling());
    // The card images are still those made for the old scale, which is why they are drawn
    // stretched.
    EXPECT_FALSE(s.view().Painter().Matches(s.view().devicePixelRatioF(), s.view().Scale()));
    // Runs the event loop a little longer than the settling time. The next paint can then use
    // images made for the new scale.
    QTest::qWait(TableView::SettleMs + 100);
    s.view().repaint();
    EXPECT_FALSE(s.view().Settling());
    EXPECT_TRUE(s.view().Painter().Matches(s.view().devicePixelRatioF(), s.view().Scale()));
}

TEST(TableScale, TheClockStandsStillWhileTheWindowIsMinimised) {
    test::SessionFixture f;
    ScaledForm s(f);
    ASSERT_TRUE(s.opened);
    long long now = 0;
    GameClock& clock = s.form->session().clock;
    // Replaces real time by a variable in milliseconds. It is captured by reference, so each
    // addition to now below is time passing for the clock.
    clock.Now = [&now] { return now; };
    // Comes after the replacement, so that the clock starts from the artificial zero and not from
    // real time.
    clock.Reset();
    s.form->show();
    now += 3'000;
    s.form->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(s.form->isMinimized());
    now += 60'000;
    // 63 seconds have passed in all, but the 60 spent minimised do not count.
    EXPECT_EQ(clock.Seconds(), 3);
    s.form->showNormal();
    QCoreApplication::processEvents();
    now += 2'000;
    // The 3 seconds before and the 2 after the window was minimised, with no jump on coming back.
    EXPECT_EQ(clock.Seconds(), 5);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Passes the event on, so that counting does not stop the widget from painting.
        return false;
    }
    int paints = 0;
};

TEST(TableScale, AStillTablePaintsNothingButTheClockOnceASecond) {
    test::SessionFixture f;
    ScaledForm s(f);
    ASSERT_TRUE(s.opened);
    s.form->show();
    QTest::qWait(TableView::SettleMs + 1100);  // the first paints, the settling, the suspension
    PaintCounter table, clock, moves;
    s.view().installEventFilter(&table);
    QWidget* time = s.form->statusLine()->findChild<QWidget*>("lblTime");
    QWidget* movesField = s.form->statusLine()->findChild<QWidget*>("lblMoves");
    ASSERT_NE(time, nullptr);
    time->installEventFilter(&clock);
    movesField->installEventFilter(&moves);
    // Long enough for at least two full seconds, so the clock has to paint while the table and the
    // other field must not.
    QTest::qWait(2500);
    EXPECT_EQ(table.paints, 0);
    EXPECT_EQ(moves.paints, 0);
    EXPECT_GE(clock.paints, 1);
    // 2500 ms hold two or three ticks: at 900 and 1900, say, or at 200, 1200 and 2200.
    EXPECT_LE(clock.paints, 3);
}

}  // namespace
}  // namespace cw
