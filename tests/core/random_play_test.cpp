#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/move_input.h"
#include "core/pile_ops.h"
#include "core/piles.h"
#include "core/placement.h"
#include "core/undo.h"
#include "support/fixtures.h"
#include "support/layout.h"

namespace cw {
namespace {

using test::CheckInvariants;
using test::GrabPoint;
using test::Snapshot;

// Seven permissive tableau piles 1..7, stock 8, waste 9, foundations 10..13 and pile 14 for
// completed runs: every card can go almost anywhere, so random play reaches every kind of move.
constexpr int Stock = 8;
constexpr int Waste = 9;
constexpr int Runs = 14;

// Set while a drop is meant as a pair to remove, as the pair games decide it.
bool dropRemovesPair = false;

// Klondike's rules on the same layout: most random drops are refused or land on a neighbour, so
// only the model's invariants and the replay are checked, not where each card goes.
bool strictRules = false;

void CountedRedeal(Table& t) {
    TurnOverPile(t, Waste, Stock);
    ++t.RedealsDone;
    if (t.RedealsDone == t.MaxShuffles) {
        t.Piles[Stock].EmptyMark = EmptyMark::Plain;
        t.Lib.DrawSymbol(1, t.Piles[Stock].Left, t.Piles[Stock].Top);
    }
}

void BuildAndDeal(Table& t) {
    t.FaceUpOffset = 12;
    t.FaceDownOffset = 4;
    t.Lib.SetOffSet(t.FaceUpOffset);
    t.SequenceRule = strictRules ? SequenceRule::DownAlternateColours : SequenceRule::AnyRun;
    t.CountsRedeals = true;
    t.MaxShuffles = 3;
    std::vector<PileSpec> specs;
    for (int p = 1; p <= 7; ++p)
        specs.push_back(
            test::Column(10 + (p - 1) * 90, 130, 1870, 1,
                         strictRules ? DropRule::DownAlternateColours : DropRule::Always,
                         strictRules ? EmptyRank::King : EmptyRank::Any));
    specs.push_back(test::Column(10, 10, 96, 0, DropRule::Never));
    specs.push_back(test::Column(100, 10, 96, 0, DropRule::Never));
    for (int f = 0; f < 4; ++f)
        specs.push_back(test::Column(280 + f * 90, 10, 96, 0, DropRule::UpInSuit, EmptyRank::Ace));
    specs.push_back(test::Column(3000, 3000, 96, 0, DropRule::Never));
    test::BuildPiles(t, specs);
    t.FirstTableau = 1;
    t.LastTableau = 7;
    t.ColumnCount = 7;
    t.FirstFoundation = 10;
    t.LastFoundation = 13;
    t.StockPile = Stock;
    t.WastePile = Waste;
    t.Piles[Stock].EmptyMark = EmptyMark::Ring;
    t.Lib.DrawSymbol(2, t.Piles[Stock].Left, t.Piles[Stock].Top);

    t.Hooks.AfterMove = [](Table& tb) {
        if (dropRemovesPair && !tb.UndoLog.empty() && tb.UndoLog.back().Kind == MoveKind::Single)
            RemovePair(tb, Runs);
        TurnUpTopCards(tb);
        RemoveCompletedRuns(tb, Runs);
    };
    t.Hooks.StockClicked = [](Table& tb) { TurnCards(tb, 3, Stock, Waste); };
    t.Hooks.TableClicked = [](Table& tb, double x, double y) {
        if (PileAtPoint(tb, static_cast<int>(x), static_cast<int>(y)) != Stock) return;
        if (tb.Piles[Stock].CardCount == 0 && tb.Piles[Waste].CardCount > 0 &&
            tb.RedealsDone < tb.MaxShuffles)
            CountedRedeal(tb);
    };

    Shuffle(t);
    int d = 1;
    for (int p = 1; p <= 7; ++p) {
        t.PileAt(p).FaceDownCount = static_cast<int16_t>(p - 1);
        for (int k = 1; k <= p; ++k) {
            int card = t.Deck[static_cast<size_t>(d++)];
            t.Lib.SetCardStatus(card, k == p);
            AddCardToPile(t, card, p, false);
        }
    }
    while (d <= t.CardTotal) AddCardToPile(t, t.Deck[static_cast<size_t>(d++)], Stock, false);
}

bool FoundationTakes(const Table& t, int f, int card) {
    int top = TopCard(t, f);
    if (top == 0) return CardLibrary::GetCardValue(card) == 1;
    return CardLibrary::GetCardSuit(top) == CardLibrary::GetCardSuit(card) &&
           CardLibrary::GetCardValue(card) == CardLibrary::GetCardValue(top) + 1;
}

bool FaceUpTop(const Table& t, int p) {
    int top = TopCard(t, p);
    return top != 0 && t.Lib.GetCardStatus(top);
}

// Places from which the run to the top is all face up and can be dragged as a block.
std::vector<int> BlockStarts(const Table& t, int p) {
    std::vector<int> starts;
    const Pile& pile = t.PileAt(p);
    for (int k = pile.CardCount - 1; k >= 1; --k) {
        if (!t.Lib.GetCardStatus(pile.Cards[static_cast<size_t>(k)])) break;
        starts.push_back(k);
    }
    return starts;
}

void CheckState(const Table& t) {
    ASSERT_EQ(CheckInvariants(t), "");
    ASSERT_EQ(t.Drag, DragMode::None);
    ASSERT_EQ(t.Menu.mnuUndo.enabled, !t.UndoLog.empty());
    ASSERT_EQ(t.Menu.mnuRedo.enabled, !t.RedoLog.empty());
    ASSERT_GE(t.RedealsDone, 0);
    ASSERT_LE(t.RedealsDone, t.MaxShuffles);
}

template <typename Rng>
int Pick(Rng& rng, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

// Under strict rules half of the drags aim at a pile that takes the card, so that play goes on.
template <typename Rng>
void PreferFitting(const Table& t, Rng& rng, int card, std::vector<int>& dests) {
    if (!strictRules || Pick(rng, 2) == 0) return;
    std::vector<int> fitting;
    for (int p : dests) {
        int top = TopCard(t, p);
        bool fits = top == 0 ? CardLibrary::GetCardValue(card) == 13 || t.IsFoundation(p)
                             : CanPlaceCard(const_cast<Table&>(t), card, top);
        if (fits) fitting.push_back(p);
    }
    if (!fitting.empty()) dests = fitting;
}

template <typename Rng>
void RandomStep(Table& t, Rng& rng) {
    int choice = Pick(rng, 100);
    if (choice < 35) {  // one card to another pile, through the mouse
        std::vector<int> sources;
        for (int p = 1; p <= 13; ++p)
            if (p != Stock && FaceUpTop(t, p) && (p < 10 || choice < 3)) sources.push_back(p);
        if (sources.empty()) return;
        int src = sources[static_cast<size_t>(Pick(rng, static_cast<int>(sources.size())))];
        int card = TopCard(t, src);
        std::vector<int> dests;
        for (int p = 1; p <= 7; ++p)
            if (p != src) dests.push_back(p);
        for (int f = 10; f <= 13; ++f)
            if (f != src && FoundationTakes(t, f, card)) dests.push_back(f);
        PreferFitting(t, rng, card, dests);
        int dest = dests[static_cast<size_t>(Pick(rng, static_cast<int>(dests.size())))];
        test::DragCardToPile(t, card, dest);
        int now = t.Lib.GetUser2(card);
        if (!strictRules || t.IsFoundation(dest)) {
            ASSERT_TRUE(now == dest || now == Runs) << test::CardName(card) << " to " << dest;
        }
    } else if (choice < 40) {  // the first card that fits a foundation goes there
        for (int p = 1; p <= 9; ++p) {
            if (!FaceUpTop(t, p)) continue;
            int card = TopCard(t, p);
            for (int f = 10; f <= 13; ++f) {
                if (!FoundationTakes(t, f, card)) continue;
                test::DragCardToPile(t, card, f);
                ASSERT_EQ(t.Lib.GetUser2(card), f) << test::CardName(card);
                return;
            }
        }
    } else if (choice < 43) {  // two top cards removed as a pair
        if (strictRules) return;
        std::vector<int> sources;
        for (int p = 1; p <= 7; ++p)
            if (FaceUpTop(t, p)) sources.push_back(p);
        if (sources.size() < 2) return;
        int a = Pick(rng, static_cast<int>(sources.size()));
        int b = Pick(rng, static_cast<int>(sources.size()) - 1);
        if (b >= a) ++b;
        int card = TopCard(t, sources[static_cast<size_t>(a)]);
        int target = TopCard(t, sources[static_cast<size_t>(b)]);
        dropRemovesPair = true;
        test::DragCardToPile(t, card, sources[static_cast<size_t>(b)]);
        dropRemovesPair = false;
        ASSERT_EQ(t.Lib.GetUser2(card), Runs);
        ASSERT_EQ(t.Lib.GetUser2(target), Runs);
    } else if (choice < 55) {  // a run of cards to another tableau pile
        int src = 1 + Pick(rng, 7);
        std::vector<int> starts = BlockStarts(t, src);
        if (starts.empty()) return;
        int k = starts[static_cast<size_t>(Pick(rng, static_cast<int>(starts.size())))];
        const Pile& pile = t.PileAt(src);
        int first = pile.Cards[static_cast<size_t>(k)];
        int last = TopCard(t, src);
        std::vector<int> dests;
        for (int p = 1; p <= 7; ++p)
            if (p != src) dests.push_back(p);
        PreferFitting(t, rng, first, dests);
        int dest = dests[static_cast<size_t>(Pick(rng, static_cast<int>(dests.size())))];
        test::DragCardToPile(t, first, dest);
        if (!strictRules) {
            ASSERT_EQ(t.Lib.GetUser2(first), dest) << test::CardName(first);
            ASSERT_EQ(TopCard(t, dest), last);
        }
    } else if (choice < 67) {  // a press on the stock: turn cards or redeal
        const Pile& stock = t.Piles[Stock];
        int top = TopCard(t, Stock);
        test::Point at =
            top != 0 ? GrabPoint(t, top) : test::Point{stock.Left + 30, stock.Top + 40};
        int before = stock.CardCount;
        MousePress(t, MouseButton::Left, at.x, at.y);
        MouseRelease(t, MouseButton::Left, at.x, at.y);
        if (before > 0) {
            ASSERT_EQ(stock.CardCount, before > 3 ? before - 3 : 0);
        }
    } else if (choice < 70) {
        int first = 1 + Pick(rng, 7);
        if (t.Piles[Stock].CardCount > 0)
            DealRound(t, {.source = Stock, .first = first, .last = 7});
    } else if (choice < 75) {  // double click on a top card
        std::vector<int> sources;
        for (int p = 1; p <= 9; ++p)
            if (FaceUpTop(t, p)) sources.push_back(p);
        if (sources.empty()) return;
        int card =
            TopCard(t, sources[static_cast<size_t>(Pick(rng, static_cast<int>(sources.size())))]);
        bool fits = false;
        for (int f = 10; f <= 13; ++f) fits = fits || FoundationTakes(t, f, card);
        const std::string before = Snapshot(t);
        test::Point at = GrabPoint(t, card);
        MousePress(t, MouseButton::Left, at.x, at.y);
        MouseDoubleClick(t);
        MouseRelease(t, MouseButton::Left, at.x, at.y);
        if (fits) {
            ASSERT_TRUE(t.IsFoundation(t.Lib.GetUser2(card))) << test::CardName(card);
        } else {
            ASSERT_EQ(Snapshot(t), before);
        }
    } else if (choice < 80) {  // a drop where no pile lies
        int src = 1 + Pick(rng, 7);
        std::vector<int> starts = BlockStarts(t, src);
        if (!FaceUpTop(t, src)) return;
        // AfterMove still runs and would turn up a card that an Undo left exposed.
        for (int p = 1; p <= 7; ++p)
            if (TopCard(t, p) != 0 && !FaceUpTop(t, p)) return;
        int k = t.PileAt(src).CardCount;
        if (!starts.empty() && Pick(rng, 2) == 0)
            k = starts[static_cast<size_t>(Pick(rng, static_cast<int>(starts.size())))];
        const std::string before = Snapshot(t);
        size_t logged = t.UndoLog.size();
        test::DragCardTo(t, t.PileAt(src).Cards[static_cast<size_t>(k)], 1500, 1500);
        ASSERT_EQ(Snapshot(t), before);
        ASSERT_EQ(t.UndoLog.size(), logged);
    } else if (choice < 88) {
        Undo(t);
    } else if (choice < 94) {
        Redo(t);
    } else {
        TurnUpTopCards(t);
        RemoveCompletedRuns(t, Runs);
    }
}

void UndoAll(Table& t) {
    while (!t.UndoLog.empty()) {
        size_t before = t.UndoLog.size();
        int steps = UndoSteps(t);
        Undo(t);
        ASSERT_LT(t.UndoLog.size(), before) << "Undo made no progress";
        ASSERT_EQ(UndoSteps(t), steps - 1) << "one Undo is one step";
        CheckState(t);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void RedoAll(Table& t) {
    while (!t.RedoLog.empty()) {
        size_t before = t.RedoLog.size();
        Redo(t);
        ASSERT_LT(t.RedoLog.size(), before) << "Redo made no progress";
        CheckState(t);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Deals from the seed, plays 400 random steps, then undoes and redoes everything.
void Playout(uint64_t seed) {
    test::TestTable tt(seed);
    Table& t = tt.table;
    BuildAndDeal(t);
    CheckState(t);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::string start = Snapshot(t);

    std::mt19937 rng(static_cast<uint32_t>(seed));
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        RandomStep(t, rng);
        if (::testing::Test::HasFatalFailure()) return;
        CheckState(t);
        if (::testing::Test::HasFatalFailure()) return;
    }
    RedoAll(t);
    if (::testing::Test::HasFatalFailure()) return;
    const std::string end = Snapshot(t);
    const std::vector<MoveRecord> log = t.UndoLog;
    EXPECT_GT(log.size(), strictRules ? 20u : 100u);

    UndoAll(t);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(Snapshot(t), start);
    EXPECT_EQ(t.RedealsDone, 0);

    RedoAll(t);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(Snapshot(t), end);
    EXPECT_EQ(t.UndoLog, log);
}

const uint64_t Seeds[] = {1, 2, 3, 17, 42, 1234, 9001, 65535};

TEST(RandomPlay, EveryStepKeepsTheModelAndUndoRedoReplayTheGameExactly) {
    strictRules = false;
    for (uint64_t seed : Seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Playout(seed);
        if (HasFatalFailure()) return;
    }
}

TEST(RandomPlay, StrictRulesKeepTheModelAndReplayExactly) {
    strictRules = true;
    for (uint64_t seed : Seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Playout(seed);
        if (HasFatalFailure()) break;
    }
    strictRules = false;
}

}  // namespace
}  // namespace cw
