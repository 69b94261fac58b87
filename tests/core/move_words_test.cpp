/*
 * Checks the English sentences that tell a player which move was made, undone or redone. Most
 * tests arrange a position, keep a copy of its piles, make the move through the mouse helpers and
 * hand the new undo log records to MovesSentence together with that copy. The copy has to be taken
 * before the move, since the sentence names cards and piles as they stood then. Two tests need no
 * play: one passes records written by hand, the other calls the fixed sentences directly.
 */
#include "core/move_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/undo.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/positions.h"

namespace cw {
namespace {

constexpr int Klondike = 1;
constexpr int FreeCell = 11;
constexpr int Spider = 22;

// A game dealt on a table without a session. Dealing comes last because it needs the game's piles
// and the stacked deck; Arrange then replaces the dealt position with the one a test wants.
struct WordsTable : test::TestTable {
    explicit WordsTable(int game) {
        test::SetUpAlone(table, game);
        test::StackDeck(table, "");
        test::DealAlone(table, false);
    }
    // Counts from 1, so Tableau(1) is FirstTableau itself whatever number the game gives that
    // pile.
    int Tableau(int i) const { return table.FirstTableau + i - 1; }
    int Card(const std::string& name) const { return test::CardFromName(name); }
};

// The records logged since the log had the given size. The span only views the vector, so it must
// be used before the log grows, shrinks or goes away.
std::span<const MoveRecord> Tail(const std::vector<MoveRecord>& log, size_t from) {
    return std::span<const MoveRecord>(log).subspan(from);
}

// The last sentence of a chain: what one Undo takes back.
std::string LastSentence(const std::string& text) {
    // Sentences are joined by a full stop and a space, with no stop at the end: "A. B" gives "B",
    // and a single sentence comes back whole.
    const size_t at = text.rfind(". ");
    return at == std::string::npos ? text : text.substr(at + 2);
}

// The position and the move are functions because pile numbers are known only once the game has
// been set up on its table.
struct MoveCase {
    const char* what;
    int game;
    std::function<std::vector<std::pair<int, std::string>>(WordsTable&)> piles;
    std::function<void(WordsTable&)> move;
    const char* said;
};

// Each move is made through the move input as a player makes it, then undone: told from the
// position before it, both name the same cards.
TEST(MoveWords, EachKindOfMoveIsToldInOneSentenceMadeOrUndone) {
    const std::vector<MoveCase> cases = {
        {"onto a card, exposing a face-down one", Klondike,
         [](WordsTable& w) {
             // Taking the Ten away uncovers the Three of Hearts, yet the expected sentence does
             // not mention that card turning up.
             return std::vector<std::pair<int, std::string>>{{w.Tableau(1), "5D* JD"},
                                                             {w.Tableau(2), "3H* 10C"}};
         },
         [](WordsTable& w) { test::DragTo(w.table, w.Card("10C"), w.Tableau(1)); },
         "Ten of Clubs onto Jack of Diamonds"},
        {"a run, named by its bottom card", Klondike,
         [](WordsTable& w) {
             return std::vector<std::pair<int, std::string>>{{w.Tableau(1), "5C* QC JD"},
                                                             {w.Tableau(2), "KH"}};
         },
         [](WordsTable& w) { test::DragTo(w.table, w.Card("QC"), w.Tableau(2)); },
         "Queen of Clubs onto King of Hearts"},
        {"to a foundation", Klondike,
         [](WordsTable& w) {
             return std::vector<std::pair<int, std::string>>{{w.Tableau(1), "9S AH"}};
         },
         [](WordsTable& w) { test::DragTo(w.table, w.Card("AH"), w.table.FirstFoundation); },
         "Ace of Hearts to a foundation"},
        {"to an empty pile", Klondike,
         [](WordsTable& w) {
             // The second tableau pile is not listed, and Arrange leaves it empty for the King.
             return std::vector<std::pair<int, std::string>>{{w.Tableau(1), "9S KS"}};
         },
         [](WordsTable& w) { test::DragTo(w.table, w.Card("KS"), w.Tableau(2)); },
         "King of Spades to an empty pile"},
        {"stock turned", Klondike,
         [](WordsTable& w) {
             return std::vector<std::pair<int, std::string>>{{w.table.StockPile, "4C* 5S*"},
                                                             {w.table.WastePile, "2D"}};
         },
         [](WordsTable& w) {
             // The rule has to be set before the press. The stock holds only two cards, so both
             // turn in one step, the Five first and the Four after it.
             w.table.RuleType = 1;
             test::PressPile(w.table, w.table.StockPile);
         },
         // Three at a time: the stock's bottom card is turned last and lies on top.
         "Stock turned: Four of Clubs"},
        {"waste turned back", Klondike,
         [](WordsTable& w) {
             // Only the waste has cards; pressing the empty stock is what turns them back.
             return std::vector<std::pair<int, std::string>>{{w.table.WastePile, "4C 5S"}};
         },
         [](WordsTable& w) { test::PressPile(w.table, w.table.StockPile); }, "Waste turned back"},
        {"to a free cell", FreeCell,
         [](WordsTable& w) {
             // The free cells are numbered straight after the tableau, so LastTableau + 1 is the
             // first cell.
             return std::vector<std::pair<int, std::string>>{{w.Tableau(1), "9S 10C"}};
         },
         [](WordsTable& w) { test::DragTo(w.table, w.Card("10C"), w.table.LastTableau + 1); },
         "Ten of Clubs to a free cell"},
        {"a row dealt", Spider,
         [](WordsTable& w) {
             std::vector<std::pair<int, std::string>> piles;
             for (int i = 1; i <= 10; ++i) piles.push_back({w.Tableau(i), "KH"});
             piles[0].second = "KS";
             // One press deals ten of these thirteen cards, one to each tableau pile, and the
             // whole row is told in a single sentence that names no card.
             piles.push_back(
                 {w.table.StockPile, "AC* 2C* 3C* 4C* 5C* 6C* 7C* 8C* 9C* 10C* JC* QC* KC*"});
             return piles;
         },
         [](WordsTable& w) { test::PressPile(w.table, w.table.StockPile); }, "Row dealt"},
        {"a run removed after the move that completed it", Spider,
         [](WordsTable& w) {
             // The Ace completes the thirteen spades from King to Ace, and the game then removes
             // them by itself. One drag thus logs two steps, told as two sentences.
             return std::vector<std::pair<int, std::string>>{
                 {w.Tableau(1), "4H* KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S"},
                 {w.Tableau(2), "9D AS"}};
         },
         [](WordsTable& w) { test::DragTo(w.table, w.Card("AS"), w.Tableau(1)); },
         "Ace of Spades onto Two of Spades. Run of Spades removed"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        WordsTable w(c.game);
        test::Arrange(w.table, c.piles(w));
        // The log need not be empty after the deal, so the move's own records are found by the
        // size before it.
        const size_t before = w.table.UndoLog.size();
        const PileCards position = PilesOf(w.table);
        c.move(w);
        ASSERT_GT(w.table.UndoLog.size(), before) << "the move was made";
        EXPECT_EQ(MovesSentence(w.table, position, Tail(w.table.UndoLog, before)), c.said);
        // Undo shortens the log, so a copy keeps the records it takes back.
        const std::vector<MoveRecord> made = w.table.UndoLog;
        // One Undo takes back only the last step of a chain. In the Spider case the run returns
        // while the Ace stays on the Two, so just "Run of Spades removed" is expected.
        Undo(w.table);
        const size_t left = w.table.UndoLog.size();
        ASSERT_LT(left, made.size());
        // After the undo the piles stand as they did before the undone step, which is the position
        // the sentence has to be told from.
        EXPECT_EQ(MovesSentence(w.table, PilesOf(w.table), Tail(made, left)), LastSentence(c.said));
    }
}

TEST(MoveWords, APairAndATurnUpOfItsOwnAreNamedByTheirCards) {
    WordsTable w(Klondike);
    test::Arrange(w.table, {{w.table.WastePile, "5C 8H"}, {w.Tableau(1), "9S"}});
    const int five = w.Card("5C");
    const int eight = w.Card("8H");
    // Both records belong to one step, so StepSentence joins the two cards in one sentence, in the
    // order of the records. Nothing is played: the cards still lie on the waste when they are
    // named.
    const std::vector<MoveRecord> pair = {
        {MoveKind::Pair, static_cast<int16_t>(five), 2, static_cast<int16_t>(w.table.WastePile)},
        {MoveKind::Pair, static_cast<int16_t>(eight), 3, static_cast<int16_t>(w.table.WastePile)}};
    EXPECT_EQ(StepSentence(w.table, PilesOf(w.table), pair),
              "Five of Clubs and Eight of Hearts removed");
    const int nine = w.Card("9S");
    // A turn-up moves no card, so it names the same pile as source and target.
    const std::vector<MoveRecord> turnUp = {{MoveKind::TurnUp, static_cast<int16_t>(nine),
                                             static_cast<int16_t>(w.Tableau(1)),
                                             static_cast<int16_t>(w.Tableau(1))}};
    EXPECT_EQ(MovesSentence(w.table, PilesOf(w.table), turnUp), "Nine of Spades turned up")
        << "a turn-up alone, as Redo takes it, is told";
}

TEST(MoveWords, ALongChainIsSummedUpAfterThreeMoves) {
    WordsTable w(Klondike);
    test::Arrange(w.table, {{w.Tableau(1), "4S 3S 2S AS"}});
    const size_t before = w.table.UndoLog.size();
    const PileCards position = PilesOf(w.table);
    // The Ace has to go first, as each card uncovers the next. All four lie face up, so no turn-up
    // is logged and the log grows by exactly four.
    for (const char* card : {"AS", "2S", "3S", "4S"})
        test::DragTo(w.table, w.Card(card), w.table.FirstFoundation);
    ASSERT_EQ(w.table.UndoLog.size(), before + 4);
    // Three moves are told in full and the fourth is only counted, with "move" in the singular for
    // one.
    EXPECT_EQ(MovesSentence(w.table, position, Tail(w.table.UndoLog, before)),
              "Ace of Spades to a foundation. Two of Spades to a foundation. Three of Spades to a "
              "foundation. 1 more move");
}

// The first sentence is built from a card number; the other two put their word in front of a
// finished sentence and leave its wording alone.
TEST(MoveWords, TheFixedSentencesFillInTheirMoves) {
    EXPECT_EQ(WentBackSentence(test::CardFromName("10C")), "Ten of Clubs went back");
    EXPECT_EQ(UndoneSentence("Row dealt"), "Undone: Row dealt");
    EXPECT_EQ(RedoneSentence("Waste turned back"), "Redone: Waste turned back");
}

}  // namespace
}  // namespace cw
