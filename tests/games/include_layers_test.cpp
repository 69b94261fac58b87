/*
 * Reads the source files in the games folder as text and fails when one includes a games header of
 * a higher level than its own. Each file is looked up in the level table by its name without
 * extension, so a header and its source share one entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace cw {
namespace {

// games/ reads bottom-up: the shared support, then the game families, then the catalogue that
// names their pieces in its records, then the dispatch that looks the current record up.
const std::map<std::string, int>& Levels() {
    static const std::map<std::string, int> levels = {
        {"record_facts", 0},  {"behaviours", 0},       {"deal_support", 0},   {"progress", 0},
        {"canfield_type", 1}, {"eagle_wing", 1},       {"fans", 1},           {"forty_thieves", 1},
        {"golf", 1},          {"klondike_type", 1},    {"open_tableau", 1},   {"pair_games", 1},
        {"spider_type", 1},   {"st_helena", 1},        {"stock_builders", 1}, {"strategy", 1},
        {"two_deck", 1},      {"perpetual_motion", 1}, {"catalogue", 2},      {"dispatch", 3},
    };
    return levels;
}

TEST(GamesLayers, NoFileIncludesAHeaderThatStandsAboveIt) {
    const std::filesystem::path folder = std::filesystem::path(CARDWRIGHT_SOURCE_DIR) / "games";
    // Only quoted paths under games/ match, so includes from other folders are not checked. The
    // group captures the header's stem.
    const std::regex include(R"re(^\s*#\s*include\s*"games/(\w+)\.h")re");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        SCOPED_TRACE(entry.path().filename().string());
        const auto own = Levels().find(stem);
        ASSERT_NE(own, Levels().end()) << "a new file of games/ needs its place in Levels()";
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const auto used = Levels().find(m[1].str());
            ASSERT_NE(used, Levels().end()) << line;
            // Equal levels pass, so one game family may include another.
            EXPECT_LE(used->second, own->second) << line;
        }
    }
    // Without this the test would pass on an empty folder, having checked nothing.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace cw
