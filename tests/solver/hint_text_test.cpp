/*
 * Replays stored winning deals in a session and checks the sentence the hint code gives for each
 * move before that move is played. The sentences are gathered by game name along the way, and once
 * the deals are done each game's collection is searched for wording it must contain and wording it
 * must not. A separate test pins the card names by number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/card_text.h"
#include "games/catalogue.h"
#include "session/session.h"
#include "solver/move_text.h"
#include "solver/solver.h"
#include "support/fixtures.h"
#include "support/session_fixture.h"
#include "support/solved_deals.h"

namespace cw::test {

namespace {

// Words a generic sentence would fall back on; no move of any game may read so.
bool ReadsGeneric(const std::string& text) {
    // Matching is by plain substring, so the blank in "pile " matters: it catches a numbered pile
    // such as "pile 3" but lets a sentence end in "an empty pile". The "?" is what CardTitle gives
    // for card 0.
    for (const char* vague : {"?", "pile ", "a move", "a click"})
        if (text.find(vague) != std::string::npos) return true;
    return false;
}

}  // namespace

// Every move of every game's winning line is named in words of its own, with the cards it
// takes and the piles they go to, and naming it leaves the table as it was.
TEST(HintText, EveryMoveOfEveryGameReadsSpecifically) {
    // What a game's line must say at least once, and what it must never say.
    struct Expected {
        // Must equal GameName's spelling, since it is the key into the gathered sentences.
        const char* game;
        const char* says;
        const char* never;
    };
    const Expected expected[] = {
        {"Klondike", "Turn the stock", "Deal a row"},
        {"Klondike", "Turn the waste back into the stock", "Remove the pair"},
        {"Klondike", " to a foundation", "from the stock"},
        {"FreeCell", " to a free cell", "stock"},
        {"FreeCell", " to an empty pile", "Remove the pair"},
        {"Spider", "Deal a row from the stock", "Remove the pair"},
        {"Golf", " onto ", "Discard"},
        {"Fourteen Out", "Remove the pair ", " onto "},
        {"Five Piles", "Discard King of ", "Turn the stock"},
        {"Perpetual Motion", "Discard the four ", "Remove the pair"},
        {"Perpetual Motion", "Redeal the cards", "Turn the stock"},
        {"St. Helena", "Redeal the cards", "stock"},
        {"Strategy", "Place ", "Turn the stock"},
        {"Strategy", " from the stock onto ", "Deal a row"},
        {"Canfield", "Turn the stock", "Deal a row"},
    };
    std::map<std::string, std::vector<std::string>> said;
    // Only whether the variable is set counts, not its value.
    const bool show = std::getenv("CW_SHOW_HINT_TEXTS") != nullptr;
    for (const WinnableDeal& d : WinnableDeals()) {
        SCOPED_TRACE(std::string(GameName(d.game)) + " deal " + std::to_string(d.number));
        SessionFixture f;
        ASSERT_TRUE(f.session->OpenTable(d.game));
        f.session->DealNumbered(d.number);
        std::vector<SolverMove> moves = WinningLine(d, f.table());
        ASSERT_FALSE(moves.empty());
        for (std::size_t i = 0; i < moves.size(); ++i) {
            SCOPED_TRACE("move " + std::to_string(i) + ": " + MoveText(moves[i]));
            const std::string before = Snapshot(f.table());
            HintDescription h = DescribeHint(f.table(), moves[i]);
            said[GameName(d.game)].push_back(h.text);
            if (show)
                std::cout << GameName(d.game) << ": " << h.text << " [" << MoveText(moves[i])
                          << "]\n";
            // Compared before PlayMove, which changes the table itself.
            EXPECT_EQ(Snapshot(f.table()), before);
            EXPECT_FALSE(h.text.empty());
            EXPECT_FALSE(ReadsGeneric(h.text)) << h.text;
            // A move that names no cards must at least name the place to press.
            EXPECT_TRUE(!h.cards.empty() || h.pressedPlace != 0) << h.text;
            EXPECT_FALSE(h.targets.empty()) << h.text;
            // Stops the test on failure, because each later move is only meaningful from the
            // position this one leaves.
            ASSERT_TRUE(PlayMove(f.table(), moves[i]));
        }
    }
    for (const Expected& e : expected) {
        SCOPED_TRACE(std::string(e.game) + ": " + e.says);
        // A game with no stored deal gets an empty list here, so its required wording fails
        // instead of passing unnoticed.
        const std::vector<std::string>& texts = said[e.game];
        auto has = [&](const char* words) {
            return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
                return text.find(words) != std::string::npos;
            });
        };
        EXPECT_TRUE(has(e.says));
        EXPECT_FALSE(has(e.never));
    }
}

// Numbers run Ace to King through clubs, diamonds, hearts and spades, so 24 is 13 + 11, the Jack
// of Diamonds. A second deck continues from 53, so 64 reads as 12.
TEST(HintText, CardsAreNamedInFull) {
    EXPECT_EQ(CardTitle(10), "Ten of Clubs");
    EXPECT_EQ(CardTitle(24), "Jack of Diamonds");
    EXPECT_EQ(CardTitle(27), "Ace of Hearts");
    EXPECT_EQ(CardTitle(52), "King of Spades");
    EXPECT_EQ(CardTitle(52 + 12), "Queen of Clubs");
    EXPECT_EQ(CardTitle(0), "?");
}

}  // namespace cw::test
