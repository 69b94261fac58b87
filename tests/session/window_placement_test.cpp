#include "session/window_placement.h"

#include <gtest/gtest.h>

#include <string>

#include "core/silent_table.h"
#include "games/dispatch.h"
#include "session/table_scale.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

constexpr FrameMargins Framed{4, 30, 4, 4};
constexpr FrameMargins Frameless{};
constexpr Size Designed{640, 480};
// The sizes as they always were: a small screen, whatever the scaling.
constexpr TableWindowSetting Plain{Designed};

PlacementKeys Keys(std::initializer_list<std::pair<const char*, int>> stored) {
    PlacementKeys k;
    for (const auto& [key, value] : stored) {
        std::string name = key;
        if (name == "Width") k.width = value;
        if (name == "Height") k.height = value;
        if (name == "Top") k.top = value;
        if (name == "Left") k.left = value;
        if (name == "State") k.state = value;
    }
    return k;
}

std::string Text(const WindowGeometry& g) {
    return std::to_string(g.x) + "," + std::to_string(g.y) + " " + std::to_string(g.width) + "x" +
           std::to_string(g.height) + (g.positioned ? "" : " unplaced") +
           (g.maximised ? " maximised" : "");
}

// 15 twips per pixel. Positions are the frame's corner; sizes are without the frame.
TEST(WindowPlacement, TheTableWindowWithItsFrameStaysInsideTheAvailableArea) {
    struct Case {
        const char* what;
        ScreenArea area;
        FrameMargins frame;
        PlacementKeys keys;
        const char* expected;
    };
    const Case cases[] = {
        // Without a frame the placement is the plain rule of the keys.
        {"no frame, wide", {0, 0, 1024, 768}, Frameless, Keys({{"Width", 99999}}), "0,64 1024x640"},
        {"no frame, top -50", {0, 0, 1024, 768}, Frameless, Keys({{"Top", -50}}), "92,0 840x640"},
        {"no frame, far top", {0, 0, 1024, 768}, Frameless, Keys({{"Top", 9000}}), "92,64 840x640"},
        {"no frame, left", {0, 0, 1024, 768}, Frameless, Keys({{"Left", 1500}}), "100,64 840x640"},
        {"no frame, maximised",
         {0, 0, 1024, 768},
         Frameless,
         Keys({{"State", 2}}),
         "92,64 840x640 maximised"},
        // With a frame, the frame is part of what must fit.
        {"640 x 480, defaults", {0, 0, 640, 480}, Framed, Keys({}), "0,0 632x446"},
        {"800 x 600, stored 840 x 640",
         {0, 0, 800, 600},
         Framed,
         Keys({{"Width", 12600}, {"Height", 9600}}),
         "0,0 792x566"},
        {"800 x 600, default", {0, 0, 800, 600}, Framed, Keys({}), "1,8 790x550"},
        {"top -50", {0, 0, 1024, 768}, Framed, Keys({{"Top", -750}}), "88,0 840x640"},
        {"top -50 under a panel",
         {0, 24, 1024, 744},
         Framed,
         Keys({{"Top", -750}}),
         "88,24 840x640"},
        {"top that pushes the frame off",
         {0, 0, 1024, 768},
         Framed,
         Keys({{"Top", 1500}}),
         "88,47 840x640"},
        {"top that just fits",
         {0, 0, 1024, 768},
         Framed,
         Keys({{"Top", 94 * 15}}),
         "88,94 840x640"},
        {"left past the edge",
         {0, 0, 1024, 768},
         Framed,
         Keys({{"Left", 180 * 15}}),
         "88,47 840x640"},
        {"stored width too wide",
         {0, 0, 1024, 768},
         Framed,
         Keys({{"Width", 99999}}),
         "0,47 1016x640"},
        {"a size too small to play",
         {0, 0, 1024, 768},
         Framed,
         Keys({{"Width", 0}, {"Height", 15}}),
         "348,247 320x240"},
        {"a negative size is no size",
         {0, 0, 1024, 768},
         Framed,
         Keys({{"Width", -1}}),
         "88,47 840x640"},
        {"second screen",
         {1024, 0, 800, 600},
         Framed,
         Keys({{"Left", 15}, {"Top", 15}}),
         "1025,1 790x550"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowGeometry g = PlaceTableWindow(c.area, c.frame, c.keys, 15, 15, Plain);
        EXPECT_EQ(Text(g), c.expected);
        EXPECT_GE(g.y, c.area.y) << "title bar above the area";
        EXPECT_GE(g.x, c.area.x);
        EXPECT_LE(g.x + c.frame.left + g.width + c.frame.right, c.area.x + c.area.width);
        EXPECT_LE(g.y + c.frame.top + g.height + c.frame.bottom, c.area.y + c.area.height);
    }
}

// Where the platform places windows, the stored corner means nothing and is kept for later.
TEST(WindowPlacement, APlatformThatPlacesWindowsItselfGetsOnlyTheSize) {
    WindowGeometry g = PlaceTableWindow({0, 0, 1024, 768}, Framed,
                                        Keys({{"Top", 150}, {"Left", 150}, {"Width", 99999}}), 15,
                                        15, TableWindowSetting{.canPlace = false});
    EXPECT_FALSE(g.positioned);
    EXPECT_EQ(g.width, 1016);
    EXPECT_FALSE(ToTwips(g, {0, 0, 1024, 768}, 15, 15).positioned);

    test::SessionFixture f;
    f.settings.WriteSetting("Global", "Top", "1234");
    f.settings.WriteSetting("Global", "Left", "-77");
    ASSERT_TRUE(f.session->OpenTable(1));
    f.session->NewGame();
    Placement p = ToTwips(g, {0, 0, 1024, 768}, 15, 15);
    f.session->CloseDown(&p);
    EXPECT_EQ(f.Setting("Global", "Top"), "1234");
    EXPECT_EQ(f.Setting("Global", "Left"), "-77");
    EXPECT_EQ(f.Setting("Global", "Width"), std::to_string(1016 * 15));
}

TEST(WindowPlacement, StoredKeysAreReadAsTheyAreAndAbsentOnesStayUnset) {
    test::SessionFixture f;
    PlacementKeys none = ReadPlacementKeys(f.settings);
    EXPECT_FALSE(none.width || none.height || none.top || none.left);
    f.settings.WriteSetting("Global", "Top", "-50");
    f.settings.WriteSetting("Global", "Width", "");
    f.settings.WriteSetting("Global", "State", "2");
    PlacementKeys k = ReadPlacementKeys(f.settings);
    EXPECT_EQ(k.top, -50);
    EXPECT_EQ(k.width, 0);  // an empty value reads as 0, as every number does
    EXPECT_FALSE(k.left);
    EXPECT_EQ(k.state, 2);
}

// The frame's corner is stored from the area's corner, so a window reopens where it was.
TEST(WindowPlacement, ThePlaceStoredAtCloseOpensTheSameWindow) {
    const ScreenArea area{0, 24, 1280, 1000};
    WindowGeometry closed{200, 124, 700, 500, false, true};
    Placement p = ToTwips(closed, area, 15, 15);
    EXPECT_EQ(p.top, 100 * 15);
    EXPECT_EQ(p.left, 200 * 15);
    PlacementKeys k = Keys({{"Top", p.top},
                            {"Left", p.left},
                            {"Width", p.width},
                            {"Height", p.height},
                            {"State", p.state}});
    EXPECT_EQ(Text(PlaceTableWindow(area, Framed, k, 15, 15, Plain)), Text(closed));
}

std::string Text(Size s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// The size a game's own set-up asks the window for on this screen; none for most games.
std::optional<Size> AskedBySetUp(int game, Size screen) {
    SilentTable s;
    s.host = SilentHost({0, 0}, screen);
    if (!SetUpGame(s.table, game)) return std::nullopt;
    const Size asked = s.host.TableSize();
    if (asked.width == 0) return std::nullopt;
    return asked;
}

// Opens the table window as the program does: the placement, then the size the game's set-up
// asks for. The inner size with the menu bar and bars.
Size OpenedInner(Size screen, ScreenArea area, const TableWindowSetting& setting,
                 const PlacementKeys& keys, int game) {
    WindowGeometry g = PlaceTableWindow(area, Framed, keys, 15, 15, setting);
    if (std::optional<Size> asked = AskedBySetUp(game, screen))
        if (std::optional<Size> inner = SizeForTable(*asked, setting))
            g = FitWindow(area, Framed, *inner);
    return {g.width, g.height};
}

// A 30-pixel panel at the top of every screen; a 24-pixel menu bar, 56 pixels of toolbar and
// status line. Stored: 900 x 700 without the bars. Large: the designed table, 840 x 616, scaled
// until the framed window takes 85% of the area's height (or width).
TEST(WindowPlacement, TheFirstWindowIsLargerOnlyOnALargeScreenWithScaledCards) {
    struct Case {
        Size screen;
        bool scaling;
        bool stored;
        const char* anyGame;    // Klondike, which takes the placement's size
        const char* largeGame;  // Seahaven Towers, Spider and Forty Thieves, which ask for one
    };
    const Case cases[] = {
        {{1920, 1080}, true, false, "1061x858", "1061x858"},
        {{1920, 1080}, true, true, "900x756", "900x756"},
        {{1920, 1080}, false, false, "840x696", "840x696"},
        {{1920, 1080}, false, true, "900x756", "840x696"},
        {{2560, 1440}, true, false, "1478x1164", "1478x1164"},
        {{2560, 1440}, true, true, "900x756", "900x756"},
        {{2560, 1440}, false, false, "840x696", "840x696"},
        {{2560, 1440}, false, true, "900x756", "840x696"},
        {{1400, 1050}, true, false, "1027x833", "1027x833"},
        {{1400, 1050}, true, true, "900x756", "900x756"},
        {{1400, 1050}, false, false, "840x696", "840x696"},
        {{1400, 1050}, false, true, "900x756", "840x696"},
        {{1366, 768}, true, false, "840x696", "840x696"},
        {{1366, 768}, true, true, "900x704", "840x696"},
        {{1366, 768}, false, false, "840x696", "840x696"},
        {{1366, 768}, false, true, "900x704", "840x696"},
        {{1280, 1024}, true, false, "840x696", "840x696"},
        {{1280, 1024}, true, true, "900x756", "840x696"},
        {{1280, 1024}, false, false, "840x696", "840x696"},
        {{1280, 1024}, false, true, "900x756", "840x696"},
        // Just short of large either way.
        {{1399, 1050}, true, false, "840x696", "840x696"},
        {{1400, 1049}, true, false, "840x696", "840x696"},
        // Upright: the width binds.
        {{1440, 2560}, true, false, "1216x972", "1216x972"},
    };
    for (const Case& c : cases) {
        const ScreenArea area{0, 30, c.screen.width, c.screen.height - 30};
        const TableWindowSetting setting{Designed, c.screen, c.scaling, 24, 56, true};
        const PlacementKeys keys =
            c.stored ? Keys({{"Width", 900 * 15}, {"Height", 700 * 15}}) : Keys({});
        SCOPED_TRACE(Text(c.screen) + (c.scaling ? " scaled" : " unscaled") +
                     (c.stored ? " stored" : ""));
        EXPECT_EQ(Text(OpenedInner(c.screen, area, setting, keys, 1)), c.anyGame);
        for (int game : {15, 22, 27}) {
            SCOPED_TRACE(game);
            ASSERT_TRUE(AskedBySetUp(game, c.screen)) << "the game no longer sizes its window";
            EXPECT_EQ(Text(OpenedInner(c.screen, area, setting, keys, game)), c.largeGame);
        }
    }
}

// The larger window keeps the designed table's proportions and takes its share with the frame.
TEST(WindowPlacement, TheLargerWindowScalesTheDesignedTableToItsShareOfTheArea) {
    const ScreenArea area{0, 30, 1920, 1050};
    const TableWindowSetting setting{Designed, {1920, 1080}, true, 24, 56, true};
    const Size large = LargeDefaultSize(area, Framed, setting);
    const double scale = (large.height - 24) / 616.0;
    EXPECT_GT(scale, 1.2);
    EXPECT_NEAR(large.width, 840 * scale, 0.5);
    const int outer = large.height + 56 + Framed.top + Framed.bottom;
    EXPECT_EQ(outer, 1050 * 85 / 100);
    // Bars that leave no room to grow give the usual size, never a smaller one.
    TableWindowSetting crowded = setting;
    crowded.barsHeight = 400;
    EXPECT_EQ(Text(LargeDefaultSize(area, Framed, crowded)), "840x640");
}

TEST(WindowPlacement, TheSmallestWindowShowsTheTableWholeAndFitsTheArea) {
    struct Case {
        const char* what;
        ScreenArea area;
        bool scaling;
        Size piles;
        const char* expected;
    };
    const Size designed{840, 616};
    const Case cases[] = {
        {"scaled: half the designed table", {0, 0, 1920, 1080}, true, {800, 500}, "420x388"},
        {"scaled: half of piles that reach further",
         {0, 0, 1920, 1080},
         true,
         {1801, 700},
         "901x430"},
        {"unscaled: the piles as they lie", {0, 0, 1920, 1080}, false, {700, 501}, "700x581"},
        {"unscaled: no more than the designed table",
         {0, 0, 1920, 1080},
         false,
         {1800, 1000},
         "840x696"},
        {"unscaled, small screen: the area", {0, 0, 640, 480}, false, {800, 500}, "632x446"},
        {"scaled, tiny screen: the area", {0, 0, 400, 300}, true, {800, 500}, "392x266"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TableWindowSetting setting{Designed, {c.area.width, c.area.height}, c.scaling, 24, 56,
                                         true};
        EXPECT_EQ(Text(SmallestTableWindow(c.area, Framed, setting, designed, c.piles)),
                  c.expected);
    }
}

TEST(WindowPlacement, AnyWindowShrinksToFitAndIsCentred) {
    struct Case {
        ScreenArea area;
        Size inner;
        const char* expected;
    };
    const Case cases[] = {
        {{0, 0, 640, 480}, {772, 609}, "0,0 632x446"},
        {{0, 0, 800, 600}, {772, 609}, "10,0 772x566"},
        {{0, 0, 1280, 1024}, {772, 609}, "250,190 772x609"},
        {{0, 30, 640, 450}, {300, 200}, "166,138 300x200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Text(FitWindow(c.area, Framed, c.inner)), c.expected);
    }
}

// A scroll bar takes room from the contents; the window grows by it where the screen has room.
TEST(WindowPlacement, AScrollingWindowMakesRoomForItsScrollBar) {
    struct Case {
        ScreenArea area;
        const char* expected;
    };
    const Case cases[] = {
        {{0, 0, 1280, 1024}, "250,190 772x609"},  // fits: no scroll bar
        {{0, 0, 800, 600}, "2,0 788x566"},        // scrolls down, room for the bar beside
        {{0, 0, 640, 480}, "0,0 632x446"},        // scrolls both ways, no room to spare
        {{0, 0, 700, 800}, "0,70 692x625"},       // scrolls across only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Text(FitScrollingWindow(c.area, Framed, {772, 609}, 16)), c.expected);
    }
}

}  // namespace
}  // namespace cw
