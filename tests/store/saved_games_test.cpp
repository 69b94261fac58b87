/*
 * Checks that a table written as saved-game text reads back to the same position, and that damaged
 * text is refused. A played Klondike position supplies the text, which the helpers split into
 * lines and index by record, so that a test can alter one number, line or log and join the rest
 * unchanged. Each read goes into a fresh table that already holds other cards and a logged move,
 * so leftovers from before the read show up as differences. Accepted text is compared field by
 * field and by replaying both logs; refused text must leave the table with no cards, marks or
 * history.
 */
#include "store/saved_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/undo.h"
#include "store/saved_game_table.h"
#include "support/fixtures.h"
#include "support/playout.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::TestTable;

// Gives the same lines for LF and CRLF text, because getline splits at the LF and the CR is
// dropped afterwards. A final line end adds no empty last line, and a last line without one is
// still returned.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Puts the line end after every line, the last included, so joining the untouched lines of a
// written file gives back that file byte for byte.
std::string Join(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + eol;
    return text;
}

// Reads up to the first token that is not a number and drops the rest without an error. It fits
// lines in the writer's own form; "52 ,1 0" would give only 52.
std::vector<long long> Numbers(const std::string& line) {
    std::vector<long long> values;
    std::istringstream in(line);
    for (long long v; in >> v;) values.push_back(v);
    return values;
}

// Where the records of a saved file start, found by walking the pile counts.
struct Layout {
    std::vector<size_t> pileLine;  // line A of pile p at pileLine[p - 1]
    size_t undoCountLine = 0;
};

// Needs well-formed lines, since it indexes the parsed numbers without checking that they are
// there. The makers of damaged text therefore take their positions from the intact file.
Layout Locate(const std::vector<std::string>& lines) {
    Layout layout;
    size_t i = 1;
    long long piles = Numbers(lines[0])[0];
    for (long long p = 1; p <= piles; ++p) {
        layout.pileLine.push_back(i);
        i += 3 + static_cast<size_t>(Numbers(lines[i + 1])[2]);
    }
    layout.undoCountLine = i;
    return layout;
}

// The card line of the j-th card of pile p.
size_t CardLine(const Layout& l, int p, int j) {
    return l.pileLine[static_cast<size_t>(p - 1)] + 2 + static_cast<size_t>(j);
}

// The position of PlayKlondikePosition, as a file.
struct SavedPosition {
    // The order matters: the position must be played before it is written, and the layout is found
    // from the split lines.
    SavedPosition() {
        test::PlayKlondikePosition(source.table);
        text = WriteSavedGameText(source.table);
        lines = Lines(text);
        layout = Locate(lines);
    }
    TestTable source{7};
    std::string text;
    std::vector<std::string> lines;
    Layout layout;
};

// A table of the same game holding another game's cards, the way a restore finds it.
struct Target {
    Target() {
        test::SetUpKlondikeTable(tt.table);
        Shuffle(tt.table);
        test::DealKlondikeTable(tt.table);
        // Only logs the move and leaves the card where it is. Its purpose is an undo log that is
        // not empty, so a read that kept the old history would fail the comparisons.
        LogMove(tt.table, MoveKind::Single, tt.table.Piles[1].Cards[1], 1, 8);
    }
    TestTable tt{99};
    // Refers to the table inside this same object, so a copied Target would still point at the
    // table of the one it was copied from.
    Table& t = tt.table;
};

// Everything about a card the file carries or the restore derives.
std::string CardStates(const Table& t) {
    std::ostringstream out;
    for (int card = 1; card <= t.CardTotal; ++card) {
        const CardState& c = t.Lib.Card(card);
        out << card << ":" << c.faceUp << c.disabled << c.blocked << c.shown << " " << c.user2
            << "/" << c.user3 << " ";
    }
    return out.str();
}

// Lists marks in their stored order, so two tables with the same marks in a different order
// compare as different.
std::string Marks(const Table& t) {
    std::ostringstream out;
    for (int i = 0; i < t.Lib.MarkCount(); ++i) {
        const TableMark& m = t.Lib.Mark(i);
        out << static_cast<int>(m.kind) << "," << m.value << "@" << m.x << "," << m.y << " ";
    }
    return out.str();
}

// Uses EXPECT throughout, so one failed comparison does not hide the others. The Undo and Redo
// menu flags are compared as well as the logs, since a read has to bring both into line. Marks are
// not part of this comparison; a test that needs them calls Marks itself.
void ExpectSamePosition(const Table& expected, const Table& actual) {
    EXPECT_EQ(test::Snapshot(expected), test::Snapshot(actual));
    EXPECT_EQ(CardStates(expected), CardStates(actual));
    EXPECT_EQ(expected.UndoLog, actual.UndoLog);
    EXPECT_EQ(expected.RedoLog, actual.RedoLog);
    EXPECT_EQ(expected.RedealsDone, actual.RedealsDone);
    EXPECT_EQ(expected.Menu.mnuUndo.enabled, actual.Menu.mnuUndo.enabled);
    EXPECT_EQ(expected.Menu.mnuRedo.enabled, actual.Menu.mnuRedo.enabled);
    EXPECT_EQ(test::CheckInvariants(actual), "");
    for (int p = 1; p <= expected.PileTotal; ++p) {
        const Pile& a = expected.PileAt(p);
        const Pile& b = actual.PileAt(p);
        EXPECT_EQ(std::tie(a.Left, a.Top, a.DropRight, a.DropBottom, a.StepX, a.FanDown,
                           a.FaceDownCount, a.EmptyMark, a.EmptyRank, a.DropRule, a.AutoSource),
                  std::tie(b.Left, b.Top, b.DropRight, b.DropBottom, b.StepX, b.FanDown,
                           b.FaceDownCount, b.EmptyMark, b.EmptyRank, b.DropRule, b.AutoSource))
            << "pile " << p;
    }
}

void ExpectEmptyTable(const Table& t) {
    EXPECT_EQ(t.PileTotal, 13);
    // The piles are numbered 1 to 13 and slot 0 is extra, which makes 14 entries. The ASSERT
    // leaves only this helper when it fails, before the loop reaches into piles that do not exist;
    // the calling test goes on.
    ASSERT_EQ(t.Piles.size(), 14u);
    for (int p = 1; p <= 13; ++p) {
        const Pile& pile = t.PileAt(p);
        EXPECT_EQ(pile.CardCount, 0) << "pile " << p;
        // Compares the whole card array with a value-initialised one, so a stale card number is
        // caught even when CardCount is already 0.
        EXPECT_EQ(pile.Cards, decltype(pile.Cards){}) << "pile " << p;
    }
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_TRUE(t.RedoLog.empty());
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    EXPECT_FALSE(t.Menu.mnuRedo.enabled);
    EXPECT_EQ(t.Lib.ShownCount(), 0);
    EXPECT_EQ(t.Lib.MarkCount(), 0);
    // Runs to MaxCards and not to the table's CardTotal, so a flag left on a card number outside
    // the current game would also be found.
    for (int card = 1; card <= MaxCards; ++card) {
        const CardState& c = t.Lib.Card(card);
        EXPECT_FALSE(c.faceUp || c.disabled || c.blocked || c.shown) << "card " << card;
    }
}

TEST(SavedGamePath, NamesThePlayersPositionAndTheGame) {
    EXPECT_EQ(SavedGamePath("/data", 2, 11), "/data/P2G11.cwg");
    // A directory that already ends in a slash does not get a second one.
    EXPECT_EQ(SavedGamePath("/data/", 1, 1), "/data/P1G1.cwg");
}

TEST(SavedGameText, HasOneRecordPerLineInTheFileOrder) {
    TestTable tt;
    Table& t = tt.table;
    test::SetUpKlondikeTable(t);
    // Stacking the king first makes it the single card dealt to pile 1, so that card's line can be
    // checked in full. The other cards are not fixed by the test.
    test::StackDeck(t, "KS");
    test::DealKlondikeTable(t);
    // Logged without moving a card: the writer copies the log as it stands, and this gives one
    // known record, kind 0 for card 13 from pile 12 to pile 13.
    LogMove(t, MoveKind::Single, 13, 12, 13);
    t.RedealsDone = 2;
    std::vector<std::string> lines = Lines(WriteSavedGameText(t));
    const Pile& first = t.Piles[1];
    EXPECT_EQ(lines[0], "13");
    EXPECT_EQ(lines[1], std::to_string(first.Left) + " " + std::to_string(first.DropRight) +
                            " 102 " + std::to_string(first.DropBottom));
    EXPECT_EQ(lines[2], "0 1 1 0");    // StepX FanDown CardCount FaceDownCount
    EXPECT_EQ(lines[3], "0 13 2 -1");  // EmptyMark EmptyRank DropRule AutoSource
    EXPECT_EQ(lines[4], "52 1 0");     // the King of spades, face up, uncovered
    EXPECT_EQ(lines[6], "0 1 2 1");    // pile 2: one counted face-down card
    EXPECT_EQ(lines[7], "0 13 2 -1");
    // Only the last four characters are compared, because the card number in front of them depends
    // on the order of the deck.
    EXPECT_EQ(lines[8].substr(lines[8].size() - 4), " 0 1");  // face down, covered
    EXPECT_EQ(lines[9].substr(lines[9].size() - 4), " 1 0");
    // Counted from the end, since the tail has a fixed shape here: undo count 1, its one record,
    // redo count 0, then the redeals done.
    EXPECT_EQ(lines[lines.size() - 4], "1");
    EXPECT_EQ(lines[lines.size() - 3], "0 13 12 13");
    EXPECT_EQ(lines[lines.size() - 2], "0");
    EXPECT_EQ(lines.back(), "2");
    std::string text = WriteSavedGameText(t);
    EXPECT_EQ(text.substr(text.size() - 3), "2\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              std::count(text.begin(), text.end(), '\r'));
}

TEST(SavedGameText, PositionWithBothLogsRoundTripsExactly) {
    SavedPosition saved;
    const Table& source = saved.source.table;
    // These conditions keep the test meaningful: with either log empty, the round trip would say
    // nothing about that log's records.
    ASSERT_FALSE(source.UndoLog.empty());
    ASSERT_FALSE(source.RedoLog.empty());
    ASSERT_EQ(test::CheckInvariants(source), "");

    Target target;
    ASSERT_TRUE(ReadSavedGameText(target.t, saved.text));
    ExpectSamePosition(source, target.t);
    EXPECT_EQ(Marks(source), Marks(target.t));
    // Writing the restored table again catches a field that the writer reads but the comparisons
    // above do not look at.
    EXPECT_EQ(WriteSavedGameText(target.t), saved.text);
}

// Whatever position a game's own play leads to is one its saved game brings back, in every game.
TEST(SavedGameText, EveryGamesPlayedPositionsComeBack) {
    for (int game = 1; game <= 30; ++game) {
        for (uint64_t seed : {1u, 2u}) {
            test::SessionFixture f(seed);
            ASSERT_TRUE(f.session->OpenTable(game));
            f.session->NewGame();
            Table& t = f.table();
            // Step 0 saves the fresh deal, and steps 1 to 3 each play on from the position before.
            // A game that ends early stops the loop, so there are at most 30 * 2 * 4 = 240 round
            // trips.
            for (int step = 0; step < 4 && !t.GameOver; ++step) {
                // The playout seed differs for every combination: seed 2, game 3, step 1 gives 2 *
                // 7919 + 31 = 15869. The game and step part is at most 303, well below 7919, so
                // the two seeds never meet.
                if (step > 0)
                    test::RandomPlayout(t, seed * 7919 + static_cast<uint64_t>(game * 10 + step),
                                        40, false);
                SCOPED_TRACE("game " + std::to_string(game) + " seed " + std::to_string(seed) +
                             " after " + std::to_string(step * 40) + " actions");
                const std::string text = WriteSavedGameText(t);
                // The text is read into a second session that has opened the same game but not
                // called NewGame, so its cards must come from the text.
                test::SessionFixture g(seed);
                ASSERT_TRUE(g.session->OpenTable(game));
                ASSERT_TRUE(ReadSavedGameText(g.table(), text));
                EXPECT_EQ(WriteSavedGameText(g.table()), text);
            }
        }
    }
}

TEST(SavedGameText, RestoredHistoryUndoesAndRedoesLikeTheOriginal) {
    SavedPosition saved;
    Table& source = saved.source.table;
    Target target;
    ASSERT_TRUE(ReadSavedGameText(target.t, saved.text));
    // Redoing to the end first and then undoing everything runs through both saved logs, including
    // the undo of the moves just redone. The source's log drives each loop, and the comparison
    // after each step stops the target's log from drifting unnoticed.
    while (!source.RedoLog.empty()) {
        Redo(source);
        Redo(target.t);
        ExpectSamePosition(source, target.t);
    }
    while (!source.UndoLog.empty()) {
        Undo(source);
        Undo(target.t);
        ExpectSamePosition(source, target.t);
    }
    EXPECT_TRUE(target.t.UndoLog.empty());
}

// A completed run and a removed pair in both logs, on a hand-made table.
TEST(SavedGameText, RunsAndPairsRoundTripAndReplay) {
    TestTable tt(5);
    Table& source = tt.table;
    test::SetUpKlondikeTable(source);
    test::StackDeck(source, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS");
    // The first 13 stacked cards, king down to ace, go face up to pile 1 as a finished run. The
    // other 39 go face down to pile 12, from which the pairs are drawn.
    for (size_t d = 1; d <= 52; ++d) {
        int card = source.Deck[d];
        source.Lib.SetCardStatus(card, d <= 13);
        AddCardToPile(source, card, d <= 13 ? 1 : 12, false);
    }
    RemoveCompletedRuns(source, 8);
    // Turns one card from pile 12 to pile 13, then logs it and moves it to pile 2. The card number
    // is returned because RemovePair works on the cards in TargetCard and DragCard.
    auto moveWasteToPile2 = [&] {
        TurnCards(source, 1, 12, 13);
        int card = TopCard(source, 13);
        LogMove(source, MoveKind::Single, card, 13, 2);
        TakeTopCard(source, card, true);
        AddCardToPile(source, card, 2, true);
        return card;
    };
    for (int pair = 0; pair < 2; ++pair) {
        // The target is moved first, so it lies under the drag card when the pair is removed.
        source.TargetCard = moveWasteToPile2();
        source.DragCard = moveWasteToPile2();
        RemovePair(source, 9);
    }
    // Undoes the second pair only, which leaves the first in the undo log and puts the second in
    // the redo log. The checks below confirm this, including that one undone pair fills two redo
    // records.
    Undo(source);
    ASSERT_EQ(source.RedoLog.size(), 2u);
    ASSERT_EQ(source.RedoLog.back().Kind, MoveKind::Pair);
    ASSERT_TRUE(std::any_of(source.UndoLog.begin(), source.UndoLog.end(),
                            [](const MoveRecord& r) { return r.Kind == MoveKind::Pair; }));
    ASSERT_EQ(source.UndoLog.front().Kind, MoveKind::CompletedRun);
    ASSERT_EQ(test::CheckInvariants(source), "");

    Target target;
    ASSERT_TRUE(ReadSavedGameText(target.t, WriteSavedGameText(source)));
    ExpectSamePosition(source, target.t);
    while (!source.RedoLog.empty()) {
        Redo(source);
        Redo(target.t);
        ExpectSamePosition(source, target.t);
    }
    while (!source.UndoLog.empty()) {
        Undo(source);
        Undo(target.t);
        ExpectSamePosition(source, target.t);
    }
}

// Faces and cover come from the file, not from what the table held; the tableau's face-down
// cards are disabled, the stock's are not.
TEST(SavedGameText, RestoreDisablesOnlyFaceDownTableauCards) {
    SavedPosition saved;
    Target target;
    ASSERT_TRUE(ReadSavedGameText(target.t, saved.text));
    const Table& t = target.t;
    int disabled = 0;
    for (int p = 1; p <= 13; ++p)
        for (int j = 1; j <= t.PileAt(p).CardCount; ++j) {
            int card = t.PileAt(p).Cards[static_cast<size_t>(j)];
            // Piles 1 to 7 are the tableau. A face-down card in the stock, pile 12, must stay
            // enabled.
            bool expected = p <= 7 && !t.Lib.GetCardStatus(card);
            EXPECT_EQ(t.Lib.GetCardDisabled(card), expected) << "pile " << p << " card " << j;
            disabled += expected;
        }
    // These two checks make sure both cases occurred: at least one disabled tableau card, and a
    // stock that has cards.
    EXPECT_GT(disabled, 0);
    EXPECT_GT(t.Piles[12].CardCount, 0);
}

TEST(SavedGameText, EmptyMarkFourDrawsTheCurrentBack) {
    TestTable tt;
    Table& t = tt.table;
    test::SetUpKlondikeTable(t);
    Shuffle(t);
    test::DealKlondikeTable(t);
    t.Piles[12].EmptyMark = EmptyMark::Back;
    t.CardBack = 5;
    std::string text = WriteSavedGameText(t);
    Target target;
    // The text holds the pile's mark kind but not which back is in use, so the target has to be
    // given the same back for the value 5 to be expected.
    target.t.CardBack = 5;
    ASSERT_TRUE(ReadSavedGameText(target.t, text));
    bool found = false;
    for (int i = 0; i < target.t.Lib.MarkCount(); ++i) {
        const TableMark& m = target.t.Lib.Mark(i);
        if (m.x == t.Piles[12].Left && m.y == t.Piles[12].Top) {
            found = true;
            EXPECT_EQ(m.kind, MarkKind::Back);
            EXPECT_EQ(m.value, 5);
        }
    }
    // Without this the test would pass when no mark stands at pile 12, as the checks inside the
    // loop would never run.
    EXPECT_TRUE(found);
}

// One named way to derive text from the played position. Both the accepted spellings and the
// damaged files use it, and the name appears in the trace of a failure.
struct Variant {
    const char* name;
    std::function<std::string(const SavedPosition&)> make;
};

// Line ends, separators and flag spellings the reader takes; each gives the same position.
TEST(SavedGameText, ReaderTakesOtherSpellingsOfTheSameFile) {
    const std::vector<Variant> variants = {
        {"LF line ends", [](const SavedPosition& s) { return Join(s.lines, "\n"); }},
        {"commas and extra blanks",
         [](const SavedPosition& s) {
             std::vector<std::string> lines;
             for (const std::string& line : s.lines) {
                 std::string out = "  ";
                 // Each blank becomes a blank, a comma and a tab, so "52 1 0" turns into "52 ,\t1
                 // ,\t0" with further blanks around it.
                 for (char c : line) out += c == ' ' ? std::string(" ,\t") : std::string(1, c);
                 lines.push_back(out + " ");
             }
             return Join(lines);
         }},
        {"-1 for face up",
         [](const SavedPosition& s) {
             std::vector<std::string> lines = s.lines;
             for (size_t i = s.layout.pileLine[0]; i < s.layout.undoCountLine; ++i) {
                 std::vector<long long> v = Numbers(lines[i]);
                 // Card lines have three numbers and a pile's own lines have four, so the count
                 // alone tells them apart between the first pile and the undo count.
                 bool cardLine = v.size() == 3;
                 if (cardLine && v[1] == 1)
                     lines[i] = std::to_string(v[0]) + " -1 " + std::to_string(v[2]);
             }
             return Join(lines);
         }},
        {"wrong covered flags",
         [](const SavedPosition& s) {
             std::vector<std::string> lines = s.lines;
             for (size_t i = s.layout.pileLine[0]; i < s.layout.undoCountLine; ++i) {
                 std::vector<long long> v = Numbers(lines[i]);
                 // Turns each covered flag around, so "52 1 0" becomes "52 1 -1". The position
                 // must still come out the same, which means cover follows from how the cards lie
                 // and not from this flag.
                 if (v.size() == 3)
                     lines[i] = std::to_string(v[0]) + " " + std::to_string(v[1]) +
                                (v[2] != 0 ? " 0" : " -1");
             }
             return Join(lines);
         }},
        {"trailing blank lines", [](const SavedPosition& s) { return s.text + "\r\n  \n\r\n"; }},
        {"no final line end",
         [](const SavedPosition& s) { return s.text.substr(0, s.text.size() - 2); }},
    };
    SavedPosition saved;
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        Target target;
        ASSERT_TRUE(ReadSavedGameText(target.t, v.make(saved)));
        ExpectSamePosition(saved.source.table, target.t);
    }
}

std::string Replace(const SavedPosition& s, size_t line, const std::string& with) {
    std::vector<std::string> lines = s.lines;
    lines[line] = with;
    return Join(lines);
}

// Rebuilds the line from its numbers with single blanks, so only the chosen field changes. The
// field counts from 0 and must exist on that line.
std::string ReplaceField(const SavedPosition& s, size_t line, size_t field, long long value) {
    std::vector<long long> v = Numbers(s.lines[line]);
    v[field] = value;
    std::string out;
    for (long long x : v) out += (out.empty() ? "" : " ") + std::to_string(x);
    return Replace(s, line, out);
}

// Cuts at a line boundary: the lines that are kept all have their line end, and the line at index
// keepLines is the first to go.
std::string Truncated(const SavedPosition& s, size_t keepLines) {
    return Join(
        std::vector<std::string>(s.lines.begin(), s.lines.begin() + static_cast<long>(keepLines)));
}

// The undo log replaced by these record lines.
std::string WithUndoLog(const SavedPosition& s, const std::vector<std::string>& records) {
    size_t count = static_cast<size_t>(Numbers(s.lines[s.layout.undoCountLine])[0]);
    std::vector<std::string> lines(s.lines.begin(),
                                   s.lines.begin() + static_cast<long>(s.layout.undoCountLine));
    lines.push_back(std::to_string(records.size()));
    lines.insert(lines.end(), records.begin(), records.end());
    lines.insert(lines.end(),
                 s.lines.begin() + static_cast<long>(s.layout.undoCountLine + 1 + count),
                 s.lines.end());
    return Join(lines);
}

size_t RedoCountLine(const SavedPosition& s) {
    return s.layout.undoCountLine + 1 +
           static_cast<size_t>(Numbers(s.lines[s.layout.undoCountLine])[0]);
}

// The log whose count stands at countLine without one record: the last when fromEnd is 0, the
// one before it when 1, and so on.
std::string WithoutRecord(const SavedPosition& s, size_t countLine, size_t fromEnd) {
    std::vector<std::string> lines = s.lines;
    const size_t count = static_cast<size_t>(Numbers(lines[countLine])[0]);
    // The last record stands at countLine + count, so fromEnd steps back from there. The count is
    // lowered to match, which leaves the log well formed except for the group that lost a member.
    lines.erase(lines.begin() + static_cast<long>(countLine + count - fromEnd));
    lines[countLine] = std::to_string(count - 1);
    return Join(lines);
}

TEST(SavedGameText, DamagedFilesAreRefusedAndLeaveTheTableEmpty) {
    // Most entries break one thing and keep the rest of the text consistent, so that a particular
    // check has to refuse it. The binary entry gives its length, 7, because the zero byte would
    // otherwise end the string after "13".
    const std::vector<Variant> damaged = {
        {"empty file", [](const SavedPosition&) { return std::string(); }},
        {"blank lines only", [](const SavedPosition&) { return std::string("\r\n \r\n"); }},
        {"garbage text", [](const SavedPosition&) { return std::string("Hello, world!\n"); }},
        {"binary bytes", [](const SavedPosition&) { return std::string("13\0\x01\xff\r\n", 7); }},
        {"only the pile count", [](const SavedPosition& s) { return Truncated(s, 1); }},
        {"cut inside pile 3's cards",
         [](const SavedPosition& s) { return Truncated(s, CardLine(s.layout, 3, 2)); }},
        {"cut after the piles",
         [](const SavedPosition& s) { return Truncated(s, s.layout.undoCountLine); }},
        {"cut inside the undo log",
         [](const SavedPosition& s) { return Truncated(s, s.layout.undoCountLine + 3); }},
        {"cut before the redeal count",
         [](const SavedPosition& s) { return Truncated(s, s.lines.size() - 1); }},
        {"cut inside a line",
         [](const SavedPosition& s) {
             size_t end = s.text.find("\r\n", s.text.size() / 2);
             // Drops the line end found past the middle and the two characters before it, so "52 1
             // 0" would end the file as "52 1".
             return s.text.substr(0, end - 2);
         }},
        {"a card twice",
         [](const SavedPosition& s) {
             // The number of cards stays the same: one card appears twice and the one it replaced
             // is gone, so counting cards is not enough to notice.
             long long other = Numbers(s.lines[CardLine(s.layout, 2, 1)])[0];
             return ReplaceField(s, CardLine(s.layout, 1, 1), 0, other);
         }},
        {"card number 200",
         [](const SavedPosition& s) { return ReplaceField(s, CardLine(s.layout, 4, 1), 0, 200); }},
        {"card number 0",
         [](const SavedPosition& s) { return ReplaceField(s, CardLine(s.layout, 4, 1), 0, 0); }},
        {"a card missing",
         [](const SavedPosition& s) {
             std::vector<std::string> lines = s.lines;
             size_t b = s.layout.pileLine[11] + 1;  // the stock's count line
             std::vector<long long> v = Numbers(lines[b]);
             // The count is lowered by one and the first card's line removed, so the pile itself
             // reads correctly and only the deck as a whole is one card short.
             lines[b] = "0 0 " + std::to_string(v[2] - 1) + " " + std::to_string(v[3]);
             lines.erase(lines.begin() + static_cast<long>(b + 2));
             return Join(lines);
         }},
        {"pile count of another game",
         [](const SavedPosition& s) {
             std::vector<std::string> lines = s.lines;
             lines[0] = "14";
             // Adds three lines for an empty fourteenth pile, so the text agrees with its own
             // count and the mismatch is with the table's 13 piles.
             lines.insert(lines.begin() + static_cast<long>(s.layout.undoCountLine),
                          {"0 0 0 0", "0 0 0 0", "0 0 0 0"});
             return Join(lines);
         }},
        {"pile count 0", [](const SavedPosition& s) { return Replace(s, 0, "0"); }},
        {"negative card count",
         [](const SavedPosition& s) { return ReplaceField(s, s.layout.pileLine[7] + 1, 2, -1); }},
        {"card count 53",
         [](const SavedPosition& s) { return ReplaceField(s, s.layout.pileLine[0] + 1, 2, 53); }},
        {"more face-down cards than the deck",
         [](const SavedPosition& s) { return ReplaceField(s, s.layout.pileLine[0] + 1, 3, 53); }},
        {"FanDown 2",
         [](const SavedPosition& s) { return ReplaceField(s, s.layout.pileLine[0] + 1, 1, 2); }},
        {"EmptyMark 5",
         [](const SavedPosition& s) { return ReplaceField(s, s.layout.pileLine[0] + 2, 0, 5); }},
        {"EmptyRank 15",
         [](const SavedPosition& s) { return ReplaceField(s, s.layout.pileLine[0] + 2, 1, 15); }},
        {"DropRule 17",
         [](const SavedPosition& s) { return ReplaceField(s, s.layout.pileLine[0] + 2, 2, 17); }},
        {"AutoSource 2",
         [](const SavedPosition& s) { return ReplaceField(s, s.layout.pileLine[0] + 2, 3, 2); }},
        {"Left beyond 16 bits",
         [](const SavedPosition& s) { return ReplaceField(s, s.layout.pileLine[0], 0, 40000); }},
        {"face-up status 2",
         [](const SavedPosition& s) { return ReplaceField(s, CardLine(s.layout, 1, 1), 1, 2); }},
        {"covered flag 5",
         [](const SavedPosition& s) { return ReplaceField(s, CardLine(s.layout, 1, 1), 2, 5); }},
        {"a number with letters",
         [](const SavedPosition& s) { return Replace(s, CardLine(s.layout, 1, 1), "1x 1 0"); }},
        {"a lone minus",
         [](const SavedPosition& s) { return Replace(s, CardLine(s.layout, 1, 1), "- 1 0"); }},
        {"an extra number on a line",
         [](const SavedPosition& s) {
             return Replace(s, CardLine(s.layout, 1, 1), s.lines[CardLine(s.layout, 1, 1)] + " 0");
         }},
        {"a blank line inside",
         [](const SavedPosition& s) {
             std::vector<std::string> lines = s.lines;
             // Blank lines are accepted after the last record but not between records.
             lines.insert(lines.begin() + 5, "");
             return Join(lines);
         }},
        {"move kind 8", [](const SavedPosition& s) { return WithUndoLog(s, {"8 1 1 2"}); }},
        {"move kind -1", [](const SavedPosition& s) { return WithUndoLog(s, {"-1 1 1 2"}); }},
        {"single move of card 0",
         [](const SavedPosition& s) { return WithUndoLog(s, {"0 0 1 2"}); }},
        {"single move to pile 14",
         [](const SavedPosition& s) { return WithUndoLog(s, {"0 5 1 14"}); }},
        {"turn of 53 cards", [](const SavedPosition& s) { return WithUndoLog(s, {"3 53 12 13"}); }},
        {"deal round with status 2",
         [](const SavedPosition& s) {
             return WithUndoLog(s, {"0 5 12 1", "5 1 2 -1"});
         }},
        {"block without its card moves",
         [](const SavedPosition& s) {
             // The block record counts two cards, but only one card move stands before it. The
             // parts of a group come first and the record that closes it comes last.
             return WithUndoLog(s, {"0 5 4 5", "1 2 4 5"});
         }},
        {"block whose parts are not card moves",
         [](const SavedPosition& s) {
             // Here two records do stand before the block, as its count asks, but the first is a
             // turn and not a card move.
             return WithUndoLog(s, {"3 1 12 13", "0 5 4 5", "1 2 4 5"});
         }},
        {"half a pair",
         [](const SavedPosition& s) {
             return WithUndoLog(s, {"0 5 4 5", "7 6 4 5"});
         }},
        // The played position's undo log ends with a block of two cards and two turn-ups, its
        // redo log with a dealing round.
        {"a block missing one of its card moves",
         [](const SavedPosition& s) { return WithoutRecord(s, s.layout.undoCountLine, 3); }},
        {"a dealing round missing one of its card moves",
         [](const SavedPosition& s) { return WithoutRecord(s, RedoCountLine(s), 1); }},
        {"undo of a card that lies inside a pile",
         [](const SavedPosition& s) {
             // From here on the records are well formed by themselves but cannot be replayed on
             // the saved piles. This card is the lowest in pile 7, so undoing a move to pile 7
             // would have to pull it out from under others.
             long long buried = Numbers(s.lines[CardLine(s.layout, 7, 1)])[0];
             return WithUndoLog(s, {"0 " + std::to_string(buried) + " 1 7"});
         }},
        {"undo of a block that is not on top",
         [](const SavedPosition& s) {
             long long a = Numbers(s.lines[CardLine(s.layout, 7, 1)])[0];
             long long b = Numbers(s.lines[CardLine(s.layout, 7, 2)])[0];
             return WithUndoLog(s, {"0 " + std::to_string(b) + " 1 7",
                                    "0 " + std::to_string(a) + " 1 7", "1 2 1 7"});
         }},
        {"undo of a card that lies elsewhere than its record says",
         [](const SavedPosition& s) {
             long long top = Numbers(s.lines[CardLine(s.layout, 1, 1)])[0];
             return WithUndoLog(s, {"0 " + std::to_string(top) + " 2 3"});
         }},
        {"undo of a run longer than its pile",
         [](const SavedPosition& s) { return WithUndoLog(s, {"6 13 1 8"}); }},
        {"undo of a redeal onto a source that is not empty",
         [](const SavedPosition& s) { return WithUndoLog(s, {"4 1 13 12"}); }},
        {"redo of a card that lies inside a pile",
         [](const SavedPosition& s) {
             long long buried = Numbers(s.lines[CardLine(s.layout, 6, 2)])[0];
             std::vector<std::string> lines = s.lines;
             size_t redo = RedoCountLine(s);
             // Cuts away the redo log and the redeal count together. The redeal line is then put
             // back from the original lines, because the shortened copy no longer has it.
             lines.resize(redo);
             lines.push_back("1");
             lines.push_back("0 " + std::to_string(buried) + " 6 1");
             lines.push_back(s.lines.back());
             return Join(lines);
         }},
        {"huge undo length",
         [](const SavedPosition& s) { return Replace(s, s.layout.undoCountLine, "2000000000"); }},
        {"undo length over the limit",
         [](const SavedPosition& s) { return Replace(s, s.layout.undoCountLine, "1000001"); }},
        {"undo length one too many",
         [](const SavedPosition& s) {
             long long n = Numbers(s.lines[s.layout.undoCountLine])[0];
             return Replace(s, s.layout.undoCountLine, std::to_string(n + 1));
         }},
        {"negative redo length",
         [](const SavedPosition& s) { return Replace(s, RedoCountLine(s), "-1"); }},
        {"redeals 3", [](const SavedPosition& s) { return Replace(s, s.lines.size() - 1, "3"); }},
        {"redeals -1", [](const SavedPosition& s) { return Replace(s, s.lines.size() - 1, "-1"); }},
        {"a number after the last line", [](const SavedPosition& s) { return s.text + "0\r\n"; }},
        {"a 30-digit number",
         [](const SavedPosition& s) { return Replace(s, 0, "1000000000000000000000000000013"); }},
    };
    SavedPosition saved;
    const Table& played = saved.source.table;
    // The entries above count records from the end of the logs, so the shape they rely on is
    // checked first: a block of two cards from pile 4 to pile 5 third from the end, and a deal
    // round last in the redo log.
    ASSERT_GE(played.UndoLog.size(), 6u);
    ASSERT_EQ(played.UndoLog[played.UndoLog.size() - 3], (MoveRecord{MoveKind::Block, 2, 4, 5}));
    ASSERT_EQ(played.RedoLog.back().Kind, MoveKind::DealRound);
    for (const Variant& v : damaged) {
        SCOPED_TRACE(v.name);
        Target target;
        const std::string text = v.make(saved);
        // Makes sure the entry changed the text. If it did not, the read would succeed and look
        // like a fault in the reader.
        ASSERT_NE(text, saved.text);
        EXPECT_FALSE(ReadSavedGameText(target.t, text));
        // The target held a dealt game and a logged move before the read, so a refusal must clear
        // the table and may not leave the old position or a half-read one.
        ExpectEmptyTable(target.t);
    }
}

}  // namespace
}  // namespace cw
