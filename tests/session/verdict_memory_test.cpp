/*
 * Checks the words shown for a lost position, which depend on what was proven earlier in the same
 * game. The first test replays lists of starts, moves and proofs straight into a VerdictMemory and
 * compares the text that the last Proven call returns. The others go through a Session, to check
 * that its deals, restarts, restores and option changes reset that memory. They first plant a
 * verdict that would give different words if it survived.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/catalogue.h"
#include "session/session.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using Start = VerdictMemory::Start;

// One thing that happens to the game on the table, as the solver at the table reports it.
struct Step {
    // Selects the one VerdictMemory call that the replay loop makes for this step.
    enum Kind { Started, Moved, Proven } kind;
    // Read only for Started; the other kinds carry Deal as a filler.
    Start start = Start::Deal;
    // For Moved, the verdict of the position left, or empty if it was not searched. For Proven it
    // must be set, because the loop dereferences it.
    std::optional<Verdict> verdict;
};

Step Began(Start how) {
    return {Step::Started, how, std::nullopt};
}
// Takes the verdict of the position before the move, not of the one the move leads to.
Step MoveFrom(std::optional<Verdict> left) {
    return {Step::Moved, Start::Deal, left};
}
Step Proof(Verdict v) {
    return {Step::Proven, Start::Deal, v};
}

TEST(VerdictMemory, TheWordsFollowWhatWasProvenBeforeTheLastMove) {
    constexpr auto W = Verdict::Winnable, L = Verdict::Lost, U = Verdict::Unknown;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Verdict last;
        const char* words;
    };
    // Three answers are possible for a lost position. A deal proven lost at the start stays "This
    // deal" through later moves. The last move is blamed only if the position it left was proven
    // winnable: Proof(W), MoveFrom(W), then L. Add Proof(L), MoveFrom(L) and the next L is just
    // "from here", since the game was lost before that move. An unknown or unsearched position
    // before the move also gives "from here".
    const Case cases[] = {
        {"winnable", {Began(Start::Deal)}, W, "Winnable"},
        {"unknown", {Began(Start::Deal)}, U, "Unknown"},
        {"lost as dealt", {Began(Start::Deal)}, L, "This deal cannot be won"},
        {"lost as dealt, after a move",
         {Began(Start::Deal), Proof(L), MoveFrom(L)},
         L,
         "This deal cannot be won"},
        {"lost as dealt, after a move and its Undo",
         {Began(Start::Deal), Proof(L), MoveFrom(L), Proof(L), MoveFrom(L)},
         L,
         "This deal cannot be won"},
        {"lost as dealt, after a move whose position was not searched",
         {Began(Start::Deal), Proof(L), MoveFrom(std::nullopt)},
         L,
         "This deal cannot be won"},
        {"lost as dealt, after Restart",
         {Began(Start::Deal), Proof(L), Began(Start::Restart)},
         L,
         "This deal cannot be won"},
        {"winnable, then a losing move",
         {Began(Start::Deal), Proof(W), MoveFrom(W)},
         L,
         "Cannot be won from here since your last move"},
        {"unknown, then a losing position",
         {Began(Start::Deal), Proof(U), MoveFrom(U)},
         L,
         "Cannot be won from here"},
        {"not searched before the move",
         {Began(Start::Deal), MoveFrom(std::nullopt)},
         L,
         "Cannot be won from here"},
        {"lost, then a move from the lost position",
         {Began(Start::Deal), Proof(W), MoveFrom(W), Proof(L), MoveFrom(L)},
         L,
         "Cannot be won from here"},
        {"a winnable game left for a deal lost as dealt",
         {Began(Start::Deal), Proof(W), MoveFrom(W), Began(Start::Deal)},
         L,
         "This deal cannot be won"},
        {"a winnable game left for a restored one",
         {Began(Start::Deal), Proof(W), MoveFrom(W), Began(Start::Deal), Began(Start::Restore)},
         L,
         "Cannot be won from here"},
        {"a lost deal left for a restored one",
         {Began(Start::Deal), Proof(L), Began(Start::Restore)},
         L,
         "Cannot be won from here"},
        {"a lost deal left for another deal, then a move",
         {Began(Start::Deal), Proof(L), Began(Start::Deal), MoveFrom(std::nullopt)},
         L,
         "Cannot be won from here"},
        {"restarted after a winnable position was thrown away",
         {Began(Start::Deal), Proof(W), MoveFrom(W), Proof(L), Began(Start::Restart),
          MoveFrom(std::nullopt)},
         L,
         "Cannot be won from here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VerdictMemory memory;
        // The words returned by proofs along the way are ignored; only the answer to the last
        // verdict is compared.
        for (const Step& s : c.steps) {
            if (s.kind == Step::Started) memory.GameStarted(s.start);
            if (s.kind == Step::Moved) memory.Moved(s.verdict);
            if (s.kind == Step::Proven) memory.Proven(*s.verdict);
        }
        EXPECT_EQ(memory.Proven(c.last), c.words);
    }
}

// Every way a new game reaches the table starts the memory afresh: a verdict of the game left
// never blames a move of the new one.
TEST(VerdictMemory, TheSessionStartsItAtEveryDealRestartRestoreAndSelectDeal) {
    const int castle = GameNumberByName("Beleaguered Castle");
    struct Case {
        const char* name;
        std::function<void(Session&)> start;
        const char* words;
    };
    // Each start leads to a position as dealt, so a loss proven there belongs to the deal and not
    // to a move.
    const Case cases[] = {
        {"deal", [](Session& s) { s.DealNumbered(7); }, "This deal cannot be won"},
        {"new game", [](Session& s) { s.MenuNewGame(); }, "This deal cannot be won"},
        {"select deal", [](Session& s) { s.MenuSelectDeal(7); }, "This deal cannot be won"},
        {"restart", [](Session& s) { s.Restart(); }, "This deal cannot be won"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SessionFixture f;
        Session& s = *f.session;
        ASSERT_TRUE(s.OpenTable(castle));
        s.DealNumbered(2);
        // Kept to show that the start changes the game number as well as the words.
        const unsigned game = s.verdicts.Game();
        s.verdicts.Proven(Verdict::Winnable);
        // Leaves the memory ready to blame the last move: without a reset, the Lost below would
        // answer "Cannot be won from here since your last move".
        s.verdicts.Moved(Verdict::Winnable);
        c.start(s);
        EXPECT_NE(s.verdicts.Game(), game);
        EXPECT_EQ(s.verdicts.Proven(Verdict::Lost), c.words);
    }

    // A restored game is not the position as dealt.
    test::SessionFixture f;
    Session& s = *f.session;
    ASSERT_TRUE(s.OpenTable(castle));
    s.DealNumbered(2);
    // Closing leaves the saved game that RestoreSavedGame loads below.
    s.CloseDown(nullptr);
    // Planted after closing, so only the restore itself can clear it.
    s.verdicts.Proven(Verdict::Winnable);
    s.verdicts.Moved(Verdict::Winnable);
    const unsigned game = s.verdicts.Game();
    ASSERT_TRUE(s.RestoreSavedGame());
    EXPECT_NE(s.verdicts.Game(), game);
    EXPECT_EQ(s.verdicts.Proven(Verdict::Lost), "Cannot be won from here");
}

// A verdict is for the options in use: one proven with other options neither makes the deal
// lost nor blames the last move.
TEST(VerdictMemory, AnOptionChangeForgetsWhatTheOldOptionsProved) {
    struct Case {
        const char* name;
        std::function<void(Session&)> change;
    };
    // The rule type case flips between 0 and 1, so it is a real change whichever is in use.
    const Case cases[] = {
        {"autoplay", [](Session& s) { s.ToggleAutoPlay(); }},
        {"king only", [](Session& s) { s.ToggleKingOnly(); }},
        {"rule type", [](Session& s) { s.ChooseRuleType(1 - s.table.RuleType); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SessionFixture f;
        Session& s = *f.session;
        ASSERT_TRUE(s.OpenTable(GameNumberByName("Klondike")));
        s.DealNumbered(3);
        // No move has been made yet, so this marks the deal itself as lost.
        EXPECT_EQ(s.verdicts.Proven(Verdict::Lost), "This deal cannot be won");
        s.verdicts.Moved(Verdict::Lost);
        c.change(s);
        // Had the old proof been kept, the answer would still be "This deal cannot be won", as in
        // the table of the first test for a move after a lost deal.
        EXPECT_EQ(s.verdicts.Proven(Verdict::Lost), "Cannot be won from here");

        // A new deal clears the first half, so the second can check the other memory: a winnable
        // position before the last move.
        s.DealNumbered(4);
        s.verdicts.Proven(Verdict::Winnable);
        s.verdicts.Moved(Verdict::Winnable);
        c.change(s);
        // Without the option change this would blame the last move; with it, nothing is known of
        // the position before.
        EXPECT_EQ(s.verdicts.Proven(Verdict::Lost), "Cannot be won from here");
    }
}

}  // namespace
}  // namespace cw
