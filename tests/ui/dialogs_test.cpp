#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/cardlib.h"
#include "games/catalogue.h"
#include "store/settings.h"
#include "store/statistics.h"
#include "support/temp_folder.h"
#include "ui/about_box.h"
#include "ui/back_color_dialog.h"
#include "ui/card_painter.h"
#include "ui/color_value.h"
#include "ui/joker_card.h"
#include "ui/statistics_dialog.h"

namespace cw {
namespace {

const std::vector<std::string>& GameNames = cw::GameNames();
constexpr int Klondike = 1, Golf = 16, Spider = 22;

template <typename T>
T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class BackColorTest : public ::testing::Test {
protected:
    BackColorTest() : settings(folder.Path("Cardwrt2.ini"), nullptr) {
        for (size_t g = 1; g <= 30; ++g) colors[g] = 0x010101 * static_cast<uint32_t>(g);
        original = colors;
    }

    void Select(Backgrnd& dialog, const char* game) {
        auto* list = Child<QListWidget>(dialog, "lstGames");
        const auto found = list->findItems(game, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.front());
    }
    void Click(Backgrnd& dialog, const char* name) { Child<QPushButton>(dialog, name)->click(); }
    std::string StoredColor(int game) const {
        return settings.ReadSetting(GameNames[static_cast<size_t>(game - 1)], "AnnBackColor", "");
    }

    test::TempFolder folder;
    SettingsFile settings;
    std::array<uint32_t, GameSlots> colors{};
    std::array<uint32_t, GameSlots> original{};
    const QColor chosen{10, 200, 30};
};

TEST_F(BackColorTest, OpensOnKlondikeWithAllGamesInOrder) {
    Backgrnd dialog(colors, settings, "Ann", GameNames);
    auto* list = Child<QListWidget>(dialog, "lstGames");
    ASSERT_EQ(list->count(), GameCount);
    for (int i = 0; i < GameCount; ++i)
        EXPECT_EQ(list->item(i)->text().toStdString(), GameNames[static_cast<size_t>(i)]);
    EXPECT_EQ(dialog.ShownGame(), Klondike);
    EXPECT_EQ(Child<QLabel>(dialog, "lblCurrentName")->text(), "Background Color of Klondike");
    EXPECT_EQ(dialog.SwatchColor(), ColorFromValue(colors[Klondike]));
    EXPECT_EQ(dialog.windowTitle(), "Background Color");
}

TEST_F(BackColorTest, OkStoresTheChosenColourForTheShownGameOnly) {
    Backgrnd dialog(colors, settings, "Ann", GameNames);
    dialog.chooseColor = [&](QColor, QWidget*) { return std::optional<QColor>(chosen); };
    Select(dialog, "Spider");
    EXPECT_EQ(Child<QLabel>(dialog, "lblCurrentName")->text(), "Background Color of Spider");
    Click(dialog, "cmdChange");
    EXPECT_EQ(dialog.SwatchColor(), chosen);
    Click(dialog, "cmdOK");

    EXPECT_EQ(colors[Spider], 10u | (200u << 8) | (30u << 16));
    EXPECT_EQ(StoredColor(Spider), std::to_string(10 | (200 << 8) | (30 << 16)));
    for (int g = 1; g <= 30; ++g) {
        if (g == Spider) continue;
        EXPECT_EQ(colors[static_cast<size_t>(g)], original[static_cast<size_t>(g)]) << g;
        EXPECT_EQ(StoredColor(g), "") << g;
    }
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(BackColorTest, CancelledChooserLeavesTheSwatch) {
    Backgrnd dialog(colors, settings, "Ann", GameNames);
    dialog.chooseColor = [](QColor, QWidget*) { return std::optional<QColor>(); };
    Select(dialog, "Spider");
    Click(dialog, "cmdChange");
    EXPECT_EQ(dialog.SwatchColor(), ColorFromValue(original[Spider]));
}

TEST_F(BackColorTest, ChangeLeftBehindBySelectingAnotherGameIsForgotten) {
    Backgrnd dialog(colors, settings, "Ann", GameNames);
    dialog.chooseColor = [&](QColor, QWidget*) { return std::optional<QColor>(chosen); };
    Click(dialog, "cmdChange");
    Select(dialog, "Golf");
    EXPECT_EQ(dialog.SwatchColor(), ColorFromValue(original[Golf]));
    Click(dialog, "cmdOK");
    EXPECT_EQ(colors, original);
    EXPECT_EQ(StoredColor(Golf), std::to_string(original[Golf]));
    EXPECT_EQ(StoredColor(Klondike), "");
}

TEST_F(BackColorTest, CancelStoresNothing) {
    Backgrnd dialog(colors, settings, "Ann", GameNames);
    dialog.chooseColor = [&](QColor, QWidget*) { return std::optional<QColor>(chosen); };
    Click(dialog, "cmdChange");
    Click(dialog, "cmdCancel");
    EXPECT_EQ(colors, original);
    EXPECT_EQ(StoredColor(Klondike), "");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(ColorValue, RedIsTheLowByte) {
    EXPECT_EQ(ColorFromValue(0x404080), QColor(128, 64, 64));
    EXPECT_EQ(ColorValue(QColor(0, 64, 128)), 0x804000u);
    EXPECT_EQ(ColorFromValue(ColorValue(QColor(1, 2, 3))), QColor(1, 2, 3));
}

TEST(StatisticsDialog, ShowsTheRecordAndClearWritesZeros) {
    test::TempFolder folder;
    SettingsFile settings(folder.Path("Cardwrt2.ini"), nullptr);
    ASSERT_TRUE(WriteWins(settings, "FreeCell", "Ann", 3));
    ASSERT_TRUE(WriteLosses(settings, "FreeCell", "Ann", 1));
    ASSERT_TRUE(WriteWins(settings, "Golf", "Ann", 5));

    StatisticsDialog dialog(settings, "Ann", "FreeCell");
    EXPECT_EQ(dialog.objectName(), "Statistics");
    auto* name = Child<QLabel>(dialog, "lblName");
    auto* stats = Child<QLabel>(dialog, "lblStats");
    EXPECT_EQ(name->text(), "Ann's statistics for FreeCell");
    EXPECT_EQ(stats->text(), "Games   -- 4\nWins    -- 3\nLosses  -- 1\nPercent -- 75%");

    Child<QPushButton>(dialog, "cmdClear")->click();
    EXPECT_EQ(stats->text(), "Games   -- 0\nWins    -- 0\nLosses  -- 0\nPercent -- 0%");
    EXPECT_EQ(settings.ReadSetting("FreeCell", "AnnWins", "missing"), "0");
    EXPECT_EQ(settings.ReadSetting("FreeCell", "AnnLosses", "missing"), "0");
    EXPECT_EQ(ReadWins(settings, "Golf", "Ann"), 5);
}

// Whether the shot shows the card's own pixels at that corner, in columns [4, columns) and inside
// the rounded corners; the card images are opaque there, so the blit is exact.
bool ShowsCard(const QImage& shot, QPoint corner, const QImage& card, int columns) {
    for (int y = 6; y < CardHeight - 6; ++y)
        for (int x = 4; x < columns; ++x)
            if (shot.pixelColor(corner + QPoint(x, y)) != card.pixelColor(x, y)) return false;
    return true;
}

TEST(AboutBox, PaintsTheFanOfCardsOnTheBackdrop) {
    CardPainter painter;
    ASSERT_TRUE(painter.Build(1));
    const QImage back = painter.Back(3).toImage();
    const QImage ace = painter.Face(40).toImage();
    const QImage joker = RenderJoker(1).toImage();
    for (int offset : {0, 16}) {
        AboutSol box(offset);
        EXPECT_EQ(box.windowTitle(), "About Cardwright");
        EXPECT_FALSE(box.isModal());
        EXPECT_EQ(Child<QLabel>(box, "lblProgName")->text(),
                  "Cardwright version 2.0a\nFebruary 29, 1996");
        const QImage shot = box.grab().toImage();
        ASSERT_EQ(shot.devicePixelRatio(), 1.0);
        const int y = (box.height() - CardHeight) / 4;
        for (int which = 0; which < 3; ++which)
            EXPECT_EQ(box.CardPlace(which), QPoint(10 + which * offset, y));
        EXPECT_TRUE(ShowsCard(shot, box.CardPlace(2), joker, CardWidth - 4)) << offset;
        if (offset > 4) {
            EXPECT_TRUE(ShowsCard(shot, box.CardPlace(1), ace, offset)) << offset;
            EXPECT_TRUE(ShowsCard(shot, box.CardPlace(0), back, offset)) << offset;
        }
        // Beyond the top card lies the dark backdrop.
        const QColor beside = shot.pixelColor(box.CardPlace(2) + QPoint(CardWidth + 3, 48));
        EXPECT_LT(beside.red() + beside.green(), 20) << offset;
    }
}

TEST(AboutBox, ASecondRequestBringsTheOpenBoxForward) {
    QPointer<AboutSol> first = ShowAboutBox(16, nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(ShowAboutBox(16, nullptr), first.data());
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    QPointer<AboutSol> second = ShowAboutBox(0, nullptr);
    ASSERT_TRUE(second);
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace cw

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "ui/dialog_host.h"

namespace cw {
namespace {

// The box keeps its text, title, icon and single button; the detail is the smaller text under it.
TEST(DialogHost, AnIniFileErrorShowsItsDetailUnderTheText) {
    DialogHost host;
    struct Seen {
        QString text, title, detail;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
    } seen;
    QTimer::singleShot(0, [&seen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                seen = {box->text(), box->windowTitle(), box->informativeText(), box->icon(),
                        static_cast<int>(box->buttons().size())};
                box->button(QMessageBox::Ok)->click();
            }
    });
    EXPECT_EQ(host.ShowMessageWithDetail("Ini File error", "Error", Icon::Stop, Buttons::Ok,
                                         "Could not write /d/Cardwrt2.ini: the disk is full."),
              Answer::Ok);
    EXPECT_EQ(seen.text, "Ini File error");
    EXPECT_EQ(seen.title, "Error");
    EXPECT_EQ(seen.detail, "Could not write /d/Cardwrt2.ini: the disk is full.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, 1);
}

}  // namespace
}  // namespace cw
