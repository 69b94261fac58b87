#include "core/undo.h"

#include <gtest/gtest.h>

#include "core/move_input.h"
#include "core/pile_ops.h"
#include "core/piles.h"
#include "support/fixtures.h"
#include "support/layout.h"
#include "support/numbered_deal.h"
#include "support/playout.h"

namespace cw {
namespace {

using test::CardFromName;
using test::DragCardToPile;
using test::LayCards;
using test::PileText;
using test::Snapshot;

constexpr int Stock = test::SmallStock;
constexpr int Waste = test::SmallWaste;

int Card(const char* name) {
    return CardFromName(name);
}

MoveRecord Rec(int kind, int card, int from, int to) {
    return {static_cast<int16_t>(kind), static_cast<int16_t>(card), static_cast<int16_t>(from),
            static_cast<int16_t>(to)};
}

class UndoRedo : public ::testing::Test {
protected:
    void SetUp() override { test::BuildSmallLayout(tt.table); }
    Table& table() { return tt.table; }
    std::string Text(int pile) { return PileText(tt.table, pile); }
    bool UndoOn() { return tt.table.Menu.mnuUndo.enabled; }
    bool RedoOn() { return tt.table.Menu.mnuRedo.enabled; }

    test::TestTable tt;
};

TEST_F(UndoRedo, EmptyLogsDoNothing) {
    Table& t = table();
    LayCards(t, 1, "9C 8H");
    const std::string before = Snapshot(t);
    Undo(t);
    Redo(t);
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_FALSE(UndoOn());
    EXPECT_FALSE(RedoOn());
    EXPECT_EQ(tt.host.menuChanges, 0);
}

TEST_F(UndoRedo, ANewMoveAfterUndoEmptiesRedo) {
    Table& t = table();
    LayCards(t, 1, "9C");
    LayCards(t, 2, "8H");
    LayCards(t, 3, "8D");
    DragCardToPile(t, Card("8H"), 1);
    Undo(t);
    EXPECT_EQ(Text(1), "9C");
    EXPECT_EQ(Text(2), "8H");
    EXPECT_FALSE(UndoOn());
    EXPECT_TRUE(RedoOn());
    ASSERT_EQ(t.RedoLog.size(), 1u);

    DragCardToPile(t, Card("8D"), 1);
    EXPECT_TRUE(t.RedoLog.empty());
    EXPECT_FALSE(RedoOn());
    EXPECT_TRUE(UndoOn());
    Redo(t);
    EXPECT_EQ(Text(2), "8H");
    EXPECT_EQ(Text(1), "9C 8D");
}

TEST_F(UndoRedo, BlockMoveComesBackInOrder) {
    Table& t = table();
    LayCards(t, 1, "KS QH JC 10D 9S");
    LayCards(t, 2, "KC");
    const std::string before = Snapshot(t);
    DragCardToPile(t, Card("QH"), 2);
    ASSERT_EQ(Text(2), "KC QH JC 10D 9S");
    const std::string after = Snapshot(t);
    const std::vector<MoveRecord> log = {Rec(0, Card("9S"), 1, 2), Rec(0, Card("10D"), 1, 2),
                                         Rec(0, Card("JC"), 1, 2), Rec(0, Card("QH"), 1, 2),
                                         Rec(1, 4, 1, 2)};
    EXPECT_EQ(t.UndoLog, log);

    Undo(t);
    EXPECT_EQ(Text(1), "KS QH JC 10D 9S");
    EXPECT_EQ(Text(2), "KC");
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(UndoOn());
    EXPECT_TRUE(RedoOn());
    EXPECT_EQ(t.RedoLog.size(), 5u);
    EXPECT_EQ(test::CheckInvariants(t).find("blocked"), std::string::npos);

    Redo(t);
    EXPECT_EQ(Snapshot(t), after);
    EXPECT_EQ(t.UndoLog, log);
    EXPECT_TRUE(t.RedoLog.empty());
    EXPECT_FALSE(RedoOn());
    EXPECT_TRUE(UndoOn());
}

TEST_F(UndoRedo, UndoTakesBackATurnUpWithTheMoveThatCausedItAndRedoNeedsTwo) {
    Table& t = table();
    t.Hooks.AfterMove = [](Table& tb) { TurnUpTopCards(tb); };
    LayCards(t, 1, "AS* 4S* 9D");
    LayCards(t, 2, "10C");
    const std::string before = Snapshot(t);
    DragCardToPile(t, Card("9D"), 2);
    ASSERT_EQ(Text(1), "AS* 4S");
    EXPECT_EQ(t.Piles[1].FaceDownCount, 1);
    EXPECT_EQ(t.UndoLog.back(), Rec(2, Card("4S"), 1, 1));
    const std::string after = Snapshot(t);

    Undo(t);
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_EQ(t.Piles[1].FaceDownCount, 2);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(UndoOn());
    EXPECT_EQ(t.RedoLog.size(), 2u);

    Redo(t);
    EXPECT_EQ(Text(1), "AS* 4S*");
    EXPECT_EQ(Text(2), "10C 9D");
    EXPECT_TRUE(RedoOn());
    Redo(t);
    EXPECT_EQ(Snapshot(t), after);
    EXPECT_FALSE(RedoOn());
    EXPECT_FALSE(t.Lib.GetCardDisabled(Card("4S")));
}

TEST_F(UndoRedo, TurnUpOnAPileWithoutFaceDownCountLeavesTheCountAtZero) {
    Table& t = table();
    LayCards(t, 1, "9C 4S*");
    ASSERT_EQ(t.Piles[1].FaceDownCount, 0);
    TurnUpTopCards(t);
    EXPECT_EQ(Text(1), "9C 4S");
    EXPECT_EQ(t.Piles[1].FaceDownCount, 0);
    EXPECT_EQ(t.UndoLog, std::vector<MoveRecord>{Rec(2, Card("4S"), 1, 1)});
    // Undoing the turn must not start counting cards the pile never counted.
    Undo(t);
    EXPECT_EQ(Text(1), "9C 4S*");
    EXPECT_EQ(t.Piles[1].FaceDownCount, 0);
}

TEST_F(UndoRedo, TurnedCardsGoBackToTheStock) {
    Table& t = table();
    LayCards(t, Stock, "AC* 2C*");
    const std::string before = Snapshot(t);
    TurnCards(t, 3, Stock, Waste);
    EXPECT_EQ(Text(Waste), "2C AC");
    EXPECT_EQ(Text(Stock), "");
    EXPECT_EQ(t.UndoLog, std::vector<MoveRecord>{Rec(3, 2, Stock, Waste)});
    const std::string after = Snapshot(t);

    TurnCards(t, 3, Stock, Waste);  // an empty stock turns nothing and logs nothing
    EXPECT_EQ(t.UndoLog.size(), 1u);

    Undo(t);
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_EQ(Text(Stock), "AC* 2C*");
    Redo(t);
    EXPECT_EQ(Snapshot(t), after);
    EXPECT_EQ(t.UndoLog, std::vector<MoveRecord>{Rec(3, 2, Stock, Waste)});
    EXPECT_FALSE(RedoOn());
}

// The caller of a counted redeal, as the games do it.
void CountedRedeal(Table& t) {
    TurnOverPile(t, Waste, Stock);
    ++t.RedealsDone;
    if (t.RedealsDone == t.MaxShuffles) {
        t.Piles[Stock].EmptyMark = EmptyMark::Plain;
        t.Lib.DrawSymbol(1, t.Piles[Stock].Left, t.Piles[Stock].Top);
    }
}

TEST_F(UndoRedo, UndoOfACountedRedealGivesTheRedealBack) {
    Table& t = table();
    t.CountsRedeals = true;
    t.MaxShuffles = 2;
    t.RedealsDone = 1;
    t.Piles[Stock].EmptyMark = EmptyMark::Ring;
    LayCards(t, Waste, "AC 2C 3C");
    const std::string before = Snapshot(t);
    CountedRedeal(t);
    EXPECT_EQ(Text(Stock), "3C* 2C* AC*");
    EXPECT_EQ(t.UndoLog, std::vector<MoveRecord>{Rec(4, 3, Waste, Stock)});
    ASSERT_EQ(t.Piles[Stock].EmptyMark, EmptyMark::Plain);
    const std::string after = Snapshot(t);

    Undo(t);
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_EQ(t.RedealsDone, 1);
    EXPECT_EQ(t.Piles[Stock].EmptyMark, EmptyMark::Ring);
    ASSERT_EQ(t.Lib.MarkCount(), 1);
    EXPECT_EQ(t.Lib.Mark(0).value, 2);
    EXPECT_EQ(t.Lib.Mark(0).x, 10);

    Redo(t);
    EXPECT_EQ(Snapshot(t), after);
    EXPECT_EQ(t.RedealsDone, 2);
    EXPECT_EQ(t.Lib.Mark(0).value, 1);
}

TEST_F(UndoRedo, UncountedRedealsKeepTheirCounter) {
    Table& t = table();
    LayCards(t, Waste, "AC 2C");
    TurnOverPile(t, Waste, Stock);
    TurnOverPile(t, Waste, Stock);  // nothing left to turn: not logged
    EXPECT_EQ(t.UndoLog.size(), 1u);
    Undo(t);
    Redo(t);
    Undo(t);
    Redo(t);
    Redo(t);
    EXPECT_EQ(t.RedealsDone, 0);
    EXPECT_EQ(t.Lib.MarkCount(), 0);
    EXPECT_EQ(Text(Stock), "2C* AC*");
}

TEST_F(UndoRedo, AShortDealingRoundLogsWhatItDealtAndUndoRestoresStatuses) {
    Table& t = table();
    LayCards(t, Stock, "5C* 6C*");
    LayCards(t, 1, "KH");
    const std::string before = Snapshot(t);
    DealRound(t, {.source = Stock, .first = 1, .last = 4});
    EXPECT_EQ(Text(1), "KH 6C");
    EXPECT_EQ(Text(2), "5C");
    EXPECT_EQ(Text(3), "");
    const std::vector<MoveRecord> log = {Rec(0, Card("6C"), Stock, 1), Rec(0, Card("5C"), Stock, 2),
                                         Rec(5, 2, 0, -1)};
    EXPECT_EQ(t.UndoLog, log);
    const std::string after = Snapshot(t);

    Undo(t);
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_EQ(Text(Stock), "5C* 6C*");
    EXPECT_FALSE(UndoOn());
    Redo(t);
    EXPECT_EQ(Snapshot(t), after);
    EXPECT_EQ(t.UndoLog, log);
    Undo(t);
    EXPECT_EQ(Snapshot(t), before);
}

TEST_F(UndoRedo, AFaceDownRoundFromAFaceUpSourceComesBackFaceUp) {
    Table& t = table();
    LayCards(t, Waste, "7D 8D 9D");
    const std::string before = Snapshot(t);
    DealRound(
        t,
        {.source = Waste, .rounds = 2, .first = 1, .last = 2, .faceUp = false, .dropped = false});
    EXPECT_EQ(Text(1), "9D* 7D*");
    EXPECT_EQ(Text(2), "8D*");
    EXPECT_EQ(t.UndoLog.back(), Rec(5, 3, 1, 0));
    const std::string after = Snapshot(t);
    Undo(t);
    EXPECT_EQ(Snapshot(t), before);
    Redo(t);
    EXPECT_EQ(Snapshot(t), after);
}

TEST_F(UndoRedo, CompletedRunsOfOneSuitLeaveTheTableau) {
    Table& t = table();
    t.CardTotal = 104;
    LayCards(t, 1, "2C* KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS");
    LayCards(t, 2, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AD");
    LayCards(t, 3, "KS'* QS' JS' 10S' 9S' 8S' 7S' 6S' 5S' 4S' 3S' 2S' AS'");
    LayCards(t, 4, "QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D AH'");
    const std::string before = Snapshot(t);
    RemoveCompletedRuns(t, 5);
    EXPECT_EQ(Text(1), "2C*");
    EXPECT_EQ(Text(5), "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS");
    EXPECT_EQ(Text(2), "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AD");
    EXPECT_EQ(t.Piles[3].CardCount, 13);
    EXPECT_EQ(t.Piles[4].CardCount, 12);
    EXPECT_EQ(t.UndoLog, std::vector<MoveRecord>{Rec(6, 13, 1, 5)});
    const std::string after = Snapshot(t);

    Undo(t);
    EXPECT_EQ(Snapshot(t), before);
    Redo(t);
    EXPECT_EQ(Snapshot(t), after);
}

TEST_F(UndoRedo, ARemovedPairComesBackAsOneStep) {
    Table& t = table();
    t.Piles[2].DropRule = DropRule::PairsToThirteen;
    t.Hooks.AfterMove = [](Table& tb) {
        if (!tb.UndoLog.empty() && tb.UndoLog.back().Kind == MoveKind::Single) RemovePair(tb, 6);
    };
    LayCards(t, 1, "2D 6H");
    LayCards(t, 2, "3D 7C");
    const std::string before = Snapshot(t);
    DragCardToPile(t, Card("6H"), 2);
    EXPECT_EQ(Text(1), "2D");
    EXPECT_EQ(Text(2), "3D");
    EXPECT_EQ(Text(6), "6H 7C");
    const std::vector<MoveRecord> log = {Rec(7, Card("6H"), 1, 6), Rec(7, Card("7C"), 2, 6)};
    EXPECT_EQ(t.UndoLog, log);
    const std::string after = Snapshot(t);

    Undo(t);
    EXPECT_EQ(Snapshot(t), before);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(UndoOn());
    Redo(t);
    EXPECT_EQ(Text(6), "6H 7C");
    EXPECT_EQ(t.UndoLog, log);
    EXPECT_EQ(Snapshot(t), after);
}

TEST_F(UndoRedo, FilledSpacesAreSingleMoves) {
    Table& t = table();
    LayCards(t, Waste, "5C 6C 7C");
    LayCards(t, 2, "KH");
    FillEmptyPiles(t, Waste);
    EXPECT_EQ(Text(1), "7C");
    EXPECT_EQ(Text(3), "6C");
    EXPECT_EQ(Text(4), "5C");
    EXPECT_EQ(t.UndoLog.size(), 3u);
    Undo(t);
    Undo(t);
    EXPECT_EQ(Text(Waste), "5C 6C");
    EXPECT_EQ(Text(1), "7C");
    EXPECT_EQ(Text(4), "");
    Undo(t);
    EXPECT_EQ(Text(Waste), "5C 6C 7C");
    EXPECT_FALSE(UndoOn());
}

PileCards PilesOf(const Table& t) {
    PileCards piles(static_cast<size_t>(t.PileTotal) + 1);
    for (int p = 1; p <= t.PileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        for (int j = 1; j <= pile.CardCount; ++j)
            piles[static_cast<size_t>(p)].push_back(pile.Cards[static_cast<size_t>(j)]);
    }
    return piles;
}

// The small layouts hold a few cards only, so that the check of every card lying somewhere
// does not apply.
bool BackReferencesHold(const Table& t) {
    const std::string problems = test::CheckInvariants(t);
    return problems.find(" says ") == std::string::npos &&
           problems.find("blocked") == std::string::npos &&
           problems.find("stale") == std::string::npos;
}

// A move of each kind that logs more than a single card move, on the small layout.
struct CompoundMove {
    const char* name;
    void (*lay)(Table&);
    void (*play)(Table&);
    size_t records;    // what the move logs
    bool partsBefore;  // whether its last record needs the ones before it
};

void TurnUpAfterMoves(Table& t) {
    t.Hooks.AfterMove = [](Table& tb) { TurnUpTopCards(tb); };
}

const CompoundMove CompoundMoves[] = {
    {"block move",
     [](Table& t) {
         LayCards(t, 1, "KS QH JC 10D 9S");
         LayCards(t, 2, "KC");
     },
     [](Table& t) { DragCardToPile(t, Card("QH"), 2); }, 5, true},
    {"move that turns a card up",
     [](Table& t) {
         TurnUpAfterMoves(t);
         LayCards(t, 1, "AS* 4S* 9D");
         LayCards(t, 2, "10C");
     },
     [](Table& t) { DragCardToPile(t, Card("9D"), 2); }, 2, false},
    {"block move that turns a card up",
     [](Table& t) {
         TurnUpAfterMoves(t);
         LayCards(t, 1, "AS* QH JC 10D");
         LayCards(t, 2, "KC");
     },
     [](Table& t) { DragCardToPile(t, Card("QH"), 2); }, 5, true},
    {"turn from the stock", [](Table& t) { LayCards(t, Stock, "AC* 2C* 3C*"); },
     [](Table& t) { TurnCards(t, 2, Stock, Waste); }, 1, false},
    {"redeal", [](Table& t) { LayCards(t, Waste, "AC 2C 3C"); },
     [](Table& t) { TurnOverPile(t, Waste, Stock); }, 1, false},
    {"dealing round",
     [](Table& t) {
         LayCards(t, Stock, "5C* 6C* 7C* 8C*");
         LayCards(t, 1, "KH");
     },
     [](Table& t) { DealRound(t, {.source = Stock, .first = 1, .last = 3}); }, 4, true},
    {"completed run",
     [](Table& t) { LayCards(t, 1, "2C* KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS"); },
     [](Table& t) { RemoveCompletedRuns(t, 5); }, 1, false},
    {"removed pair",
     [](Table& t) {
         t.Piles[2].DropRule = DropRule::PairsToThirteen;
         t.Hooks.AfterMove = [](Table& tb) {
             if (!tb.UndoLog.empty() && tb.UndoLog.back().Kind == MoveKind::Single)
                 RemovePair(tb, 6);
         };
         LayCards(t, 1, "2D 6H");
         LayCards(t, 2, "3D 7C");
     },
     [](Table& t) { DragCardToPile(t, Card("6H"), 2); }, 2, true},
};

// The move laid out on a fresh small layout; the table is left before the move.
void LayOut(const CompoundMove& move, Table& t) {
    test::BuildSmallLayout(t);
    move.lay(t);
}

// Undo, Redo, the step count and the log check all read one description of a step; for each
// move that logs several records the four must agree.
TEST(UndoSteps, CompoundMovesAreOneStepThatTheLogCheckAccepts) {
    for (const CompoundMove& move : CompoundMoves) {
        SCOPED_TRACE(move.name);
        test::TestTable tt;
        Table& t = tt.table;
        test::BuildSmallLayout(t);
        const PileCards noCards = PilesOf(t);
        move.lay(t);
        const std::string before = Snapshot(t);
        move.play(t);
        ASSERT_EQ(t.UndoLog.size(), move.records);
        const std::string after = Snapshot(t);
        const std::vector<MoveRecord> played = t.UndoLog;
        if (!UndoTakesStepBefore(played.back())) {
            EXPECT_EQ(StepLength(played), move.records);
        }
        EXPECT_EQ(UndoSteps(t), 1);
        EXPECT_TRUE(LogFits(PilesOf(t), played, LogSide::Undo));
        EXPECT_FALSE(LogFits(noCards, played, LogSide::Undo))
            << "a log whose cards lie elsewhere must not fit";

        Undo(t);
        EXPECT_EQ(Snapshot(t), before);
        EXPECT_TRUE(BackReferencesHold(t)) << test::CheckInvariants(t);
        EXPECT_TRUE(t.UndoLog.empty());
        EXPECT_EQ(UndoSteps(t), 0);
        const std::vector<MoveRecord> undone = t.RedoLog;
        EXPECT_EQ(undone.size(), move.records);
        EXPECT_TRUE(LogFits(PilesOf(t), undone, LogSide::Redo));
        EXPECT_FALSE(LogFits(noCards, undone, LogSide::Redo));
        while (!t.RedoLog.empty()) Redo(t);
        EXPECT_EQ(Snapshot(t), after);
        EXPECT_TRUE(BackReferencesHold(t)) << test::CheckInvariants(t);
        EXPECT_EQ(t.UndoLog, played);
    }
}

// A compound step with one of its parts left out (the undo log's first record, the redo log's
// last but one) is refused by the check, and Undo and Redo stop where it lies.
TEST(UndoSteps, AStepMissingAPartIsRefusedAndNotTaken) {
    for (const CompoundMove& move : CompoundMoves) {
        if (!move.partsBefore) continue;
        SCOPED_TRACE(move.name);
        test::TestTable undoing;
        Table& u = undoing.table;
        LayOut(move, u);
        move.play(u);
        const PileCards after = PilesOf(u);
        std::vector<MoveRecord> cut(u.UndoLog.begin() + 1, u.UndoLog.end());
        EXPECT_FALSE(LogFits(after, cut, LogSide::Undo));
        u.UndoLog = cut;
        Undo(u);
        // A card turned up after the step is a step of its own, which Undo takes before the gap.
        if (cut.back().Kind == MoveKind::TurnUp) cut.pop_back();
        EXPECT_EQ(u.UndoLog, cut);
        EXPECT_EQ(PilesOf(u), after);

        test::TestTable redoing;
        Table& r = redoing.table;
        LayOut(move, r);
        move.play(r);
        Undo(r);
        const std::string before = Snapshot(r);
        std::vector<MoveRecord> redoCut = r.RedoLog;
        redoCut.erase(redoCut.end() - 2);
        EXPECT_FALSE(LogFits(PilesOf(r), redoCut, LogSide::Redo));
        r.RedoLog = redoCut;
        Redo(r);
        EXPECT_EQ(r.RedoLog, redoCut);
        EXPECT_EQ(Snapshot(r), before);
    }
}

PileCards CardsOnTable(const Table& t) {
    PileCards piles(static_cast<size_t>(t.PileTotal) + 1);
    for (int p = 1; p <= t.PileTotal; ++p)
        for (int k = 1; k <= t.PileAt(p).CardCount; ++k)
            piles[static_cast<size_t>(p)].push_back(t.PileAt(p).Cards[static_cast<size_t>(k)]);
    return piles;
}

// The bare walk back through the log ends where Undo itself ends, in every game, so that a
// checksum of the start taken from a saved position matches the one taken at the deal.
TEST(HistoryStart, IsWhereUndoingEverythingLeadsInEveryGame) {
    for (int game = 1; game <= 30; ++game)
        for (uint64_t seed : {1u, 2u}) {
            SCOPED_TRACE("game " + std::to_string(game) + " seed " + std::to_string(seed));
            test::NumberedDeal deal(game, static_cast<uint32_t>(100 + seed));
            Table& t = deal.table;
            test::RandomPlayout(t, seed, 120, false);
            std::optional<PileCards> start = HistoryStart(CardsOnTable(t), t.UndoLog);
            ASSERT_TRUE(start.has_value());
            const bool moved = !t.UndoLog.empty();
            test::UndoAll(t);
            EXPECT_TRUE(t.UndoLog.empty());
            EXPECT_EQ(*start, CardsOnTable(t));
            if (moved) {
                // A damaged log has no start.
                t.UndoLog.push_back({MoveKind::Single, 1, 1, 1});
                t.UndoLog.push_back({MoveKind::Single, 1, 1, 1});
                EXPECT_FALSE(HistoryStart(CardsOnTable(t), t.UndoLog).has_value());
            }
        }
}

}  // namespace
}  // namespace cw
