#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "solver/move_text.h"
#include "solver/solver.h"
#include "support/temp_folder.h"

namespace cw::test {

struct WinnableDeal {
    int game;
    uint32_t number;
    // A winning line kept in tests/solver/data, one move a line as move text; without one the
    // deal is solved where it is used.
    const char* line = nullptr;
};

// Deals won with the default options, for every game: first the ones the solver settles
// quickly, then those of the games where it wins few deals or none within a budget a test can
// give it (Spiderette, Will o the Wisp, Spider, Strategy), whose lines were found beforehand by
// the win finder of bench/ and are only replayed.
inline const WinnableDeal SolvedDeals[] = {
    {1, 36},  {2, 31},  {3, 36},  {4, 84},  {7, 13},  {8, 5},   {9, 40},  {10, 25}, {11, 5},
    {12, 26}, {13, 3},  {14, 21}, {15, 19}, {16, 56}, {17, 38}, {18, 30}, {19, 16}, {20, 13},
    {21, 6},  {23, 14}, {24, 28}, {26, 37}, {27, 5},  {28, 4},  {29, 10}, {30, 34},
};
inline const WinnableDeal StoredDeals[] = {
    {5, 4, "spiderette-4.txt"},      {5, 13, "spiderette-13.txt"}, {6, 1, "will-o-the-wisp-1.txt"},
    {6, 5, "will-o-the-wisp-5.txt"}, {22, 2, "spider-2.txt"},      {22, 51, "spider-51.txt"},
    {25, 4, "strategy-4.txt"},       {25, 23, "strategy-23.txt"},
};

inline std::vector<WinnableDeal> WinnableDeals() {
    std::vector<WinnableDeal> deals(std::begin(SolvedDeals), std::end(SolvedDeals));
    deals.insert(deals.end(), std::begin(StoredDeals), std::end(StoredDeals));
    return deals;
}

// A stored line's moves; an unreadable line fails the test that asked.
inline std::vector<SolverMove> StoredLine(const std::string& file) {
    std::vector<SolverMove> moves;
    std::optional<std::string> text =
        ReadBytes(std::string(CARDWRIGHT_SOURCE_DIR) + "/tests/solver/data/" + file);
    EXPECT_TRUE(text.has_value()) << file;
    std::istringstream lines(text.value_or(""));
    std::string line;
    while (std::getline(lines, line)) {
        std::optional<SolverMove> m = ParseMoveText(line);
        EXPECT_TRUE(m.has_value()) << file << ": " << line;
        if (!m) return {};
        moves.push_back(*m);
    }
    return moves;
}

// The deal's winning line: the stored one, else the solver's, found on the dealt table.
inline std::vector<SolverMove> WinningLine(const WinnableDeal& deal, const Table& dealt) {
    if (deal.line) return StoredLine(deal.line);
    SolverResult r = Solve(dealt, {.cpuSeconds = 20});
    EXPECT_EQ(r.verdict, Verdict::Winnable);
    return r.moves;
}

}  // namespace cw::test
