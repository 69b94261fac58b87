#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/silent_table.h"
#include "games/catalogue.h"
#include "session/commands.h"
#include "session/session.h"
#include "solver/move_text.h"

namespace cw::test {

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// The moves printed for a winnable deal, read back and played through the move input on a
// fresh deal of the same number, win the game with the last of them.
TEST(SolveCommand, PrintedMovesWinTheDeal) {
    struct Case {
        const char* game;
        uint32_t number;
        OptionSettings options;
    };
    const Case cases[] = {{"FreeCell", 5, {}},
                          {"Klondike", 4, {{"RuleType", "1"}}},
                          {"Golf", 56, {}},
                          {"Perpetual Motion", 2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        int game = GameNumberByName(c.game);
        CommandOutput solved = SolveDeal(game, c.number, c.options, 20);
        ASSERT_EQ(solved.status, 0);
        std::vector<std::string> lines = Lines(solved.out);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "winnable");
        SilentTable s;
        ASSERT_EQ(SetUpCommandTable(s, game, c.options), "");
        DealNumberOn(s.table, c.number);
        EXPECT_EQ(lines[1], DealHeading(s.table));
        for (std::size_t i = 2; i < lines.size(); ++i) {
            ASSERT_EQ(s.events.result, SilentResult::Playing) << "won before line " << i;
            std::optional<SolverMove> m = ParseMoveText(lines[i]);
            ASSERT_TRUE(m) << lines[i];
            EXPECT_EQ(MoveText(*m), lines[i]);
            EXPECT_TRUE(PlayMove(s.table, *m)) << lines[i];
        }
        EXPECT_EQ(s.events.result, SilentResult::Won);
    }
}

TEST(SolveCommand, LostAndUnknownPrintNoMoves) {
    CommandOutput lost = SolveDeal(GameNumberByName("Storehouse"), 7, {}, 20);
    EXPECT_EQ(lost.out, "lost\nStorehouse, deal 7, options: AutoPlay=-1\n");
    CommandOutput open = SolveDeal(GameNumberByName("Spider"), 7, {}, 0.01);
    EXPECT_EQ(Lines(open.out).size(), 2u);
    EXPECT_EQ(Lines(open.out)[0], "unknown");
}

TEST(SolveCommand, BadOptionIsBadArguments) {
    CommandOutput bad = SolveDeal(GameNumberByName("FreeCell"), 1, {{"NumTrunk", "15"}}, 1);
    EXPECT_EQ(bad.status, 2);
    EXPECT_FALSE(bad.err.empty());
    EXPECT_EQ(bad.out, "");
}

TEST(MoveText, ReadsBackWhatItWritesAndRefusesTheRest) {
    const SolverMove moves[] = {{ActionKind::Drag, 12, 3, 5},
                                {ActionKind::DoubleClick, 66, 10, 19},
                                {ActionKind::Press, 1, 12, 13},
                                {ActionKind::Press, 0, 12, 12},
                                {ActionKind::ReDeal, 0, 0, 0}};
    for (const SolverMove& m : moves) EXPECT_EQ(ParseMoveText(MoveText(m)), m) << MoveText(m);
    EXPECT_EQ(MoveText(moves[1]), "10 AD' 19 double");
    for (const char* bad :
         {"", "3 QS", "3 XX 5", "0 QS 5", "3 QS 99", "3 - 5", "3 QS 5 drop", "redeal now"})
        EXPECT_FALSE(ParseMoveText(bad)) << bad;
}

}  // namespace cw::test
