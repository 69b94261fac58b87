#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/placement.h"
#include "core/table.h"
#include "core/undo.h"
#include "support/quiet_host.h"

// Counts heap allocations so the benchmarks can show that the hot paths make none.
namespace {
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace cw {
namespace {

// Seven face-up tableau piles that take any card, dealt 52 cards from a seeded shuffle: every
// card shown, so the scene's searches run over a full table.
struct BenchTable {
    test::QuietHost host{Size{800, 600}, Size{1920, 1080}};
    RandomSource random{12345};
    Table t{host, random};

    BenchTable() {
        t.FaceUpOffset = 12;
        t.FaceDownOffset = 4;
        t.Lib.SetOffSet(12);
        t.SequenceRule = SequenceRule::AnyRun;
        ResetPiles(t, 7);
        t.FirstTableau = 1;
        t.LastTableau = 7;
        t.ColumnCount = 7;
        for (int p = 1; p <= 7; ++p) {
            Pile& pile = t.PileAt(p);
            pile.Left = static_cast<int16_t>(10 + (p - 1) * 90);
            pile.Top = 130;
            pile.DropRight = static_cast<int16_t>(pile.Left + CardWidth - 1);
            pile.DropBottom = 2000;
            pile.FanDown = 1;
            pile.DropRule = DropRule::Always;
        }
        Shuffle(t);
        for (int i = 1; i <= 52; ++i) {
            int card = t.Deck[static_cast<size_t>(i)];
            t.Lib.SetCardStatus(card, true);
            AddCardToPile(t, card, 1 + (i - 1) % 7, false);
        }
    }
};

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                       benchmark::Counter::kAvgIterations);
}

// One card off a pile and onto another, as a move does it (erased and dropped).
void BM_AddCardToPileTakeTopCard(benchmark::State& state) {
    BenchTable b;
    Table& t = b.t;
    bool drawn = state.range(0) != 0;
    long before = allocations;
    int from = 1;
    int to = 2;
    for (auto _ : state) {
        int card = TopCard(t, from);
        TakeTopCard(t, card, drawn);
        AddCardToPile(t, card, to, drawn);
        std::swap(from, to);
        benchmark::DoNotOptimize(t.Piles[1].CardCount);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_AddCardToPileTakeTopCard)->Arg(1)->Arg(0);

void BM_CanPlace(benchmark::State& state) {
    BenchTable b;
    Table& t = b.t;
    // Every drop rule in turn, on the top cards of the piles.
    std::vector<std::pair<int, int>> pairs;
    for (int p = 1; p <= 7; ++p)
        for (int q = 1; q <= 7; ++q)
            if (p != q) pairs.emplace_back(TopCard(t, p), TopCard(t, q));
    for (int p = 1; p <= 7; ++p) t.PileAt(p).DropRule = static_cast<DropRule>(p * 2);
    long before = allocations;
    size_t i = 0;
    for (auto _ : state) {
        t.DragCard = pairs[i].first;
        t.TargetCard = pairs[i].second;
        benchmark::DoNotOptimize(CanPlace(t));
        if (++i == pairs.size()) i = 0;
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_CanPlace);

struct PlannedMove {
    int card;  // the first card of the run
    int dest;
};

// A run of the top one to four cards of a random pile to another random pile.
std::vector<PlannedMove> PlanMoves(Table& t, int count, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<PlannedMove> moves;
    while (static_cast<int>(moves.size()) < count) {
        int src = 1 + static_cast<int>(rng() % 7);
        const Pile& pile = t.PileAt(src);
        if (pile.CardCount == 0) continue;
        int size = 1 + static_cast<int>(rng() % 4);
        if (size > pile.CardCount) size = pile.CardCount;
        int dest = 1 + static_cast<int>(rng() % 6);
        if (dest >= src) ++dest;
        PlannedMove m{pile.Cards[static_cast<size_t>(pile.CardCount - size + 1)], dest};
        moves.push_back(m);
        t.DragCard = m.card;
        if (size == 1) {
            MoveSingle(t, dest);
        } else {
            t.BlockCount = size;
            for (int i = 0; i < size; ++i)
                t.BlockCards[static_cast<size_t>(i)] =
                    pile.Cards[static_cast<size_t>(pile.CardCount - size + 1 + i)];
            MoveBlock(t, dest);
        }
    }
    while (!t.UndoLog.empty()) Undo(t);
    return moves;
}

void Play(Table& t, const std::vector<PlannedMove>& moves) {
    for (const PlannedMove& m : moves) {
        t.DragCard = m.card;
        const Pile& pile = t.PileOf(m.card);
        int place = t.Lib.GetUser3(m.card);
        if (place == pile.CardCount) {
            MoveSingle(t, m.dest);
            continue;
        }
        t.BlockCount = pile.CardCount - place + 1;
        for (int i = 0; i < t.BlockCount; ++i)
            t.BlockCards[static_cast<size_t>(i)] = pile.Cards[static_cast<size_t>(place + i)];
        MoveBlock(t, m.dest);
    }
}

void BM_ThousandMovesUndoneAndRedone(benchmark::State& state) {
    BenchTable b;
    Table& t = b.t;
    const std::vector<PlannedMove> moves = PlanMoves(t, 1000, 99);
    Play(t, moves);  // grows the logs once; later rounds reuse their room
    while (!t.UndoLog.empty()) Undo(t);
    long before = allocations;
    for (auto _ : state) {
        Play(t, moves);
        while (!t.UndoLog.empty()) Undo(t);
        while (!t.RedoLog.empty()) Redo(t);
        state.PauseTiming();
        while (!t.UndoLog.empty()) Undo(t);
        state.ResumeTiming();
    }
    ReportAllocations(state, before);
    state.counters["records"] = static_cast<double>(t.RedoLog.size());
}
BENCHMARK(BM_ThousandMovesUndoneAndRedone)->Unit(benchmark::kMicrosecond);

// A whole drag through the mouse events: press, move, release onto another pile's top card.
void BM_MouseDragOfOneCard(benchmark::State& state) {
    BenchTable b;
    Table& t = b.t;
    long before = allocations;
    int from = 1;
    int to = 2;
    for (auto _ : state) {
        int card = TopCard(t, from);
        int target = TopCard(t, to);
        int x = t.Lib.GetCardX(card) + 10;
        int y = t.Lib.GetCardY(card) + 1;
        MousePress(t, MouseButton::Left, x, y);
        MouseMove(t, x + 40, y + 40);
        MouseRelease(t, MouseButton::Left, t.Lib.GetCardX(target) + 10, t.Lib.GetCardY(target) + 1);
        std::swap(from, to);
    }
    ReportAllocations(state, before);
    t.UndoLog.clear();
}
BENCHMARK(BM_MouseDragOfOneCard);

}  // namespace
}  // namespace cw
