#include <benchmark/benchmark.h>

#include "core/piles.h"
#include "core/silent_table.h"
#include "session/commands.h"

namespace cw {
namespace {

// The ten-pass shuffle of two decks from a deal number.
void BM_NumberedShuffle(benchmark::State& state) {
    SilentTable s;
    s.table.CardTotal = 104;
    uint32_t number = 1;
    for (auto _ : state) {
        s.random.Seed(number++);
        Shuffle(s.table);
        benchmark::DoNotOptimize(s.table.Deck.data());
    }
}
BENCHMARK(BM_NumberedShuffle);

// The whole of --print-deal short of writing it out: set-up, deal, autoplay and the text.
void BM_PrintDeal(benchmark::State& state) {
    const int game = static_cast<int>(state.range(0));
    uint32_t number = 1;
    for (auto _ : state) {
        CommandOutput out = PrintDeal(game, number++, {});
        benchmark::DoNotOptimize(out.out.data());
    }
}
BENCHMARK(BM_PrintDeal)->Arg(1)->Arg(11)->Arg(22)->Arg(23);

}  // namespace
}  // namespace cw
