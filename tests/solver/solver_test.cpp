#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "games/catalogue.h"
#include "session/session.h"
#include "solver/move_text.h"
#include "solver/solver.h"
#include "support/fixtures.h"
#include "support/numbered_deal.h"
#include "support/positions.h"
#include "support/session_fixture.h"
#include "support/solved_deals.h"

namespace cw::test {

namespace {

bool Shown(const ScriptedHost& host, const std::string& text) {
    return std::any_of(host.messages.begin(), host.messages.end(),
                       [&](const ShownMessage& m) { return m.text == text; });
}

// Everything in the data folder, file by file, so that any write shows.
std::vector<std::pair<std::string, std::string>> FolderContents(const TempFolder& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files.emplace_back(entry.path().filename().string(),
                           ReadBytes(entry.path().string()).value_or(""));
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// The winning line of a stored deal, played on the game's own table in a session through the
// move input, ends in the game's own win message, with the last move and not before.
TEST(Solver, StoredDealsReplayToTheWinMessage) {
    for (const WinnableDeal& d : WinnableDeals()) {
        SCOPED_TRACE(std::string(GameName(d.game)) + " deal " + std::to_string(d.number));
        SessionFixture f;
        ASSERT_TRUE(f.session->OpenTable(d.game));
        f.session->DealNumbered(d.number);
        std::vector<SolverMove> moves = WinningLine(d, f.table());
        ASSERT_FALSE(moves.empty());
        f.host.messages.clear();
        for (std::size_t i = 0; i < moves.size(); ++i) {
            ASSERT_FALSE(Shown(f.host, "You won the game!")) << "won before move " << i;
            const std::string before = Snapshot(f.table());
            ASSERT_TRUE(PlayMove(f.table(), moves[i]))
                << "move " << i << ": " << MoveText(moves[i]);
            // A drop the rules refuse is still a press the input took: the cards must have moved.
            ASSERT_NE(Snapshot(f.table()), before) << "move " << i << ": " << MoveText(moves[i]);
        }
        EXPECT_TRUE(Shown(f.host, "You won the game!"));
        EXPECT_TRUE(f.table().GameOver);
    }
}

struct LostPosition {
    int game;
    std::vector<std::pair<int, std::string>> piles;
    // Every move from the position is seen to lose at once, so no position follows it.
    bool seenAtOnce = false;
};

// Positions that cannot be won: every line from them runs into a wall the search must prove
// by trying them all, or that the game's record lets it see at once.
TEST(Solver, HandBuiltLostPositionsAreProvenLost) {
    const std::string clubs = "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC";
    const std::string spades = "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS";
    const std::string diamonds = "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD";
    const LostPosition cases[] = {
        {20, LostBeleagueredCastle()},
        // Klondike: the 2 of hearts lies under a King with no space to go to, and the stock,
        // all hearts, can only be turned round and round.
        {1,
         {{1, "2H KH"},
          {2, "3H"},
          {3, "4H"},
          {4, "5H"},
          {5, "6H"},
          {6, "7H"},
          {7, "8H"},
          {8, clubs},
          {9, spades},
          {10, diamonds},
          {11, "AH"},
          {12, "9H* 10H* JH* QH*"}}},
        // Spiderette with most spades gone: what is left can be shuffled about the empty
        // piles but never makes a whole run. Few enough positions for the first beam to take
        // every one, which proves the loss by itself.
        {5, {{1, "KS QS"}, {2, "JS"}, {9, clubs + " " + diamonds}}},
        // With more spades left the narrow beams must leave positions out, which proves
        // nothing; only a wider pass that takes them all settles it.
        {5, {{1, "KS QS"}, {2, "JS"}, {3, "10S"}, {9, clubs + " " + diamonds}}},
        // Strategy: the 5 of clubs lies over the 2, and tableau cards only go home, so
        // however the long stock is placed the 2 never gets there.
        {25,
         {{1, "2C 5C"},
          {9, "AC"},
          {13, "3H 4H 5H 6H 7H 8H 9H 10H JH QH KH 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD"}},
         true},
    };
    for (const LostPosition& c : cases) {
        SCOPED_TRACE(GameName(c.game));
        NumberedDeal deal(c.game, 1);
        Arrange(deal.table, c.piles);
        SolverResult r = Solve(deal.table, {.cpuSeconds = 20});
        EXPECT_EQ(r.verdict, Verdict::Lost);
        EXPECT_TRUE(r.moves.empty());
        EXPECT_EQ(r.positions > 1, !c.seenAtOnce) << r.positions;
    }
}

// A search that is stopped part-way says Unknown and leaves the player's table, files and
// statistics as they were; nothing is shown.
TEST(Solver, CancelledSearchLeavesPositionAndFilesUntouched) {
    SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(GameNumberByName("Spider")));
    f.session->DealNumbered(7);
    const std::string before = Snapshot(f.table());
    const auto files = FolderContents(f.folder);
    const std::size_t shown = f.host.messages.size();
    SolverControl control;
    SolverResult r;
    std::thread search([&] { r = Solve(f.table(), {.cpuSeconds = 60}, &control); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    control.cancel = true;
    search.join();
    EXPECT_EQ(r.verdict, Verdict::Unknown);
    EXPECT_EQ(r.stop, StopReason::Cancelled);
    EXPECT_EQ(Snapshot(f.table()), before);
    EXPECT_EQ(FolderContents(f.folder), files);
    EXPECT_EQ(f.host.messages.size(), shown);
}

// The search wins on tables of its own: the player's statistics and files do not see it.
TEST(Solver, WinningSearchCountsNothing) {
    SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(GameNumberByName("FreeCell")));
    f.session->DealNumbered(5);
    const std::string before = Snapshot(f.table());
    const auto files = FolderContents(f.folder);
    const std::size_t shown = f.host.messages.size();
    SolverResult r = Solve(f.table());
    ASSERT_EQ(r.verdict, Verdict::Winnable);
    EXPECT_EQ(Snapshot(f.table()), before);
    EXPECT_EQ(FolderContents(f.folder), files);
    EXPECT_EQ(f.host.messages.size(), shown);
    EXPECT_FALSE(f.table().GameOver);
}

// A search with almost no memory or time gives up with Unknown rather than guessing a verdict.
TEST(Solver, LimitsGiveUnknown) {
    NumberedDeal deal(GameNumberByName("Spider"), 7);
    SolverResult tiny = Solve(deal.table, {.cpuSeconds = 10, .memoryBytes = 64 * 1024});
    EXPECT_EQ(tiny.verdict, Verdict::Unknown);
    EXPECT_EQ(tiny.stop, StopReason::Memory);
    EXPECT_LE(tiny.peakBytes, std::size_t{64 * 1024});
    SolverResult quick = Solve(deal.table, {.cpuSeconds = 0.05});
    EXPECT_EQ(quick.verdict, Verdict::Unknown);
    EXPECT_EQ(quick.stop, StopReason::Time);
    EXPECT_TRUE(quick.guess.has_value());
}

// In Strategy a card other than an Ace may start a foundation, which loses the game: the
// search's best guess never does that, however many cards it would put on a foundation.
TEST(Solver, GuessNeverStartsAFoundationThatCannotBeCompleted) {
    NumberedDeal deal(GameNumberByName("Strategy"), 1);
    Arrange(deal.table, {{13,
                          "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC 2S 3S 4S 5S 6S 7S 8S 9S 10S "
                          "JS QS KS 7H"}});
    SolverResult r = Solve(deal.table, {.cpuSeconds = 0.2});
    ASSERT_TRUE(r.guess.has_value());
    EXPECT_FALSE(deal.table.IsFoundation(r.guess->toPile)) << MoveText(*r.guess);
}

// With no deal number La Belle Lucie's redeal is left to chance: a line through it proves
// nothing, so the search may not say Lost; with one, the redeal is foreseen.
TEST(Solver, ChanceRedealIsNeverProvenLost) {
    NumberedDeal deal(GameNumberByName("La Belle Lucie"), 1);
    deal.table.DealNumber = NoDealNumber;
    // Each suit lies low to high on its fans, so no top card fits another: only the redeal
    // is left.
    const char* const ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    std::vector<std::pair<int, std::string>> piles;
    int fan = 1;
    for (const char* suit : {"C", "D", "H", "S"}) {
        for (int first = 0; first < 12; first += 3) {
            std::string cards;
            for (int k = first; k < first + 3; ++k) cards += std::string(ranks[k]) + suit + " ";
            piles.emplace_back(fan++, cards);
        }
        piles.emplace_back(18 + (fan - 1) / 4, std::string("A") + suit);
    }
    Arrange(deal.table, piles);
    SolverResult r = Solve(deal.table, {.cpuSeconds = 5});
    EXPECT_EQ(r.verdict, Verdict::Unknown);
    EXPECT_EQ(r.stop, StopReason::Chance);
    // With the number, each redeal is known in advance and the search settles the position.
    deal.table.DealNumber = 1;
    EXPECT_NE(Solve(deal.table, {.cpuSeconds = 0.3}).stop, StopReason::Chance);
}

}  // namespace cw::test
