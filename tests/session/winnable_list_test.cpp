#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/silent_table.h"
#include "games/catalogue.h"
#include "session/commands.h"
#include "session/proven_deals.h"
#include "session/session.h"
#include "solver/move_text.h"
#include "store/ini_file.h"
#include "support/temp_folder.h"

namespace cw {
namespace {

const std::string Source = CARDWRIGHT_SOURCE_DIR;

DealLists ShippedLists() {
    return ParseDealLists(test::ReadBytes(Source + "/data/winnable-deals.list").value_or(""));
}

OptionSettings SettingsOf(const std::string& set) {
    OptionSettings settings;
    if (set == "-") return settings;
    std::istringstream changes(set);
    std::string change;
    while (std::getline(changes, change, ',')) {
        const std::size_t eq = change.find('=');
        settings.emplace_back(change.substr(0, eq), change.substr(eq + 1));
    }
    return settings;
}

// The sample's file of a game and option set: "11-default.txt", "1-AutoPlay-0.txt".
std::string SampleFile(int game, const std::string& set) {
    std::string name = std::to_string(game) + "-" + (set == "-" ? "default" : set);
    for (char& c : name)
        if (c == '=') c = '-';
    return Source + "/tests/data/winnable/" + name + ".txt";
}

// The shipped list has numbers for every game and option set its games' records name, and for
// no other; each one's sample of winning lines is there, as long as the list allows.
TEST(WinnableList, EveryOptionSetOfTheRecordsIsShippedWithItsSample) {
    const DealLists shipped = ShippedLists();
    std::size_t sets = 0;
    for (int game = 1; game <= GameCount; ++game) {
        for (const OptionSettings& options : ListedOptionSets(game)) {
            SilentTable s;
            ASSERT_EQ(SetUpCommandTable(s, game, options), "");
            const std::string set = OptionSetKey(s.table);
            SCOPED_TRACE(std::string(GameName(game)) + " " + set);
            auto at = shipped.find({game, set});
            ASSERT_NE(at, shipped.end());
            ++sets;
            std::optional<std::string> sample = test::ReadBytes(SampleFile(game, set));
            ASSERT_TRUE(sample.has_value()) << SampleFile(game, set);
            const auto lines =
                static_cast<std::size_t>(std::count(sample->begin(), sample->end(), '\n'));
            EXPECT_EQ(lines, std::min<std::size_t>(20, at->second.size()));
        }
    }
    EXPECT_EQ(shipped.size(), sets);
}

// Each line of a sample, played through the move input on a fresh deal with the set's
// options, ends in the game's own win with its last move; and its deal is on the list.
TEST(WinnableList, TheSampleLinesWinTheirDeals) {
    const DealLists shipped = ShippedLists();
    int replayed = 0;
    for (const auto& [key, numbers] : shipped) {
        const auto& [game, set] = key;
        std::istringstream sample(test::ReadBytes(SampleFile(game, set)).value_or(""));
        std::string line;
        while (std::getline(sample, line)) {
            const std::size_t colon = line.find(':');
            ASSERT_NE(colon, std::string::npos) << line;
            const std::optional<uint32_t> number = ParseDealNumber(line.substr(0, colon));
            ASSERT_TRUE(number.has_value()) << line;
            SCOPED_TRACE(std::string(GameName(game)) + " " + set + " deal " +
                         std::to_string(*number));
            EXPECT_TRUE(std::binary_search(numbers.begin(), numbers.end(), *number));
            SilentTable s;
            ASSERT_EQ(SetUpCommandTable(s, game, SettingsOf(set)), "");
            DealNumberOn(s.table, *number);
            std::istringstream moves(line.substr(colon + 1));
            std::string text;
            int played = 0;
            while (std::getline(moves, text, ',')) {
                ASSERT_EQ(s.events.result, SilentResult::Playing) << "won before move " << played;
                const std::optional<SolverMove> m =
                    ParseMoveText(std::string(ini::TrimBlanks(text)));
                ASSERT_TRUE(m.has_value()) << text;
                ASSERT_TRUE(PlayMove(s.table, *m)) << played << ": " << text;
                ++played;
            }
            EXPECT_EQ(s.events.result, SilentResult::Won);
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace cw
