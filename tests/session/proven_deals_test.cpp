#include "session/proven_deals.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>

#include "core/silent_table.h"
#include "games/catalogue.h"
#include "session/commands.h"
#include "store/file_writer.h"
#include "support/temp_folder.h"

namespace cw {
namespace {

constexpr int FreeCell = 11;

// Only lines that hold to the form count; every other line is left out whole, so that no part
// of a damaged line is believed.
TEST(DealLists, OnlyWholeGoodLinesAreRead) {
    const std::string text =
        "# a comment 11 - 5\n"
        "11 - 9 3 3\r\n"
        "\n"
        "11 - 4\n"
        "11 AutoPlay=0 7\n"
        "1 AutoPlay=0,KingOnly=0 8\n"
        "0 - 5\n"
        "31 - 5\n"
        "x - 5\n"
        "11 Foo=1 5\n"
        "11 AutoPlay=5 5\n"
        "11 AutoPlay 5\n"
        "11 - 5 0\n"
        "11 - 5 -3\n"
        "11 - 4294967296\n"
        "11 - 12a\n"
        "11 -\n"
        "11 - \x01\xff\n"
        "21 NumTrunk=21 4294967295";
    const DealLists lists = ParseDealLists(text);
    const DealLists expected{{{11, "-"}, {3, 4, 9}},
                             {{11, "AutoPlay=0"}, {7}},
                             {{1, "AutoPlay=0,KingOnly=0"}, {8}},
                             {{21, "NumTrunk=21"}, {4294967295u}}};
    EXPECT_EQ(lists, expected);
    EXPECT_EQ(ParseDealLists(DealListsText(lists)), lists);
    // With a kind, only the lines that name it.
    const DealLists dealt = ParseDealLists("11 - dealt 5 6\n11 - proven 7\n11 - 8\n", "dealt");
    EXPECT_EQ(dealt, (DealLists{{{11, "-"}, {5, 6}}}));
    EXPECT_EQ(ParseDealLists(DealListsText(dealt, "dealt"), "dealt"), dealt);
}

TEST(DealLists, OptionSetNamesTheOptionsChangedFromTheDefaults) {
    struct Case {
        int game;
        OptionSettings options;
        std::string key;
    };
    const Case cases[] = {
        {FreeCell, {}, "-"},
        {FreeCell, {{"AutoPlay", "0"}}, "AutoPlay=0"},
        {FreeCell, {{"AutoPlay", "0"}, {"KingOnly", "0"}}, "AutoPlay=0,KingOnly=0"},
        {FreeCell, {{"AutoPlay", "1"}}, "-"},
        {21, {{"NumTrunk", "17"}}, "NumTrunk=17"},
        {22, {}, "-"},
    };
    for (const Case& c : cases) {
        SilentTable s;
        ASSERT_EQ(SetUpCommandTable(s, c.game, c.options), "");
        EXPECT_EQ(OptionSetKey(s.table), c.key) << c.game;
    }
}

struct ProvenDealsFiles {
    test::TempFolder folder;
    std::string list = folder.Path("winnable-deals.list");
    std::string own = folder.Path("proven-deals.txt");
    FileWriter writer{[](std::function<void()> work) { work(); }, nullptr};
};

// Each number of the list is dealt once, and what was dealt is remembered by the next program
// run; numbers proven here are dealt as well. The list is read at the first use, not before.
TEST(ProvenDeals, EachNumberIsDealtOnceAcrossRuns) {
    ProvenDealsFiles f;
    ProvenDeals deals(f.list, f.own, &f.writer);
    test::WriteBytes(f.list, "11 - 3 5 8\n11 AutoPlay=0 9\n");
    RandomSource random(4);
    std::set<uint32_t> dealt;
    for (int i = 0; i < 3; ++i) {
        std::optional<uint32_t> n = deals.Take(FreeCell, "-", random);
        ASSERT_TRUE(n.has_value());
        dealt.insert(*n);
    }
    EXPECT_EQ(dealt, (std::set<uint32_t>{3, 5, 8}));
    EXPECT_EQ(deals.Take(FreeCell, "-", random), std::nullopt);
    EXPECT_EQ(deals.Unused(FreeCell, "AutoPlay=0"), 1u);

    deals.AddProven(FreeCell, "-", 77);
    deals.AddProven(FreeCell, "-", 5);
    EXPECT_EQ(deals.Unused(FreeCell, "-"), 1u);
    EXPECT_EQ(deals.Take(FreeCell, "-", random), 77u);
    deals.AddProven(FreeCell, "-", 78);
    f.writer.WaitIdle();

    struct stat st {};
    ASSERT_EQ(stat(f.own.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ProvenDeals next(f.list, f.own, &f.writer);
    EXPECT_EQ(next.Unused(FreeCell, "-"), 1u);
    EXPECT_EQ(next.Take(FreeCell, "-", random), 78u);
    EXPECT_EQ(next.Unused(FreeCell, "AutoPlay=0"), 1u);
    EXPECT_TRUE(next.Shipped(FreeCell, "-", 8));
    EXPECT_FALSE(next.Shipped(FreeCell, "-", 78));
}

// A damaged file of the player's costs at most its damaged lines: the list still deals, and
// the file is written whole again.
TEST(ProvenDeals, ADamagedFileOfOurOwnLosesNothingElse) {
    ProvenDealsFiles f;
    test::WriteBytes(f.list, "11 - 3 5\n");
    const char damaged[] = "11 - dealt 3\n\x00\xff garbage\n11 - dealt 5 x\n";
    test::WriteBytes(f.own, std::string(damaged, sizeof damaged - 1));
    ProvenDeals deals(f.list, f.own, &f.writer);
    RandomSource random(1);
    EXPECT_EQ(deals.Take(FreeCell, "-", random), 5u);
    EXPECT_EQ(deals.Take(FreeCell, "-", random), std::nullopt);
    f.writer.WaitIdle();
    EXPECT_EQ(ParseDealLists(test::ReadBytes(f.own).value_or(""), "dealt"),
              (DealLists{{{FreeCell, "-"}, {3, 5}}}));
}

}  // namespace
}  // namespace cw
