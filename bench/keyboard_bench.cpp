#include <benchmark/benchmark.h>

#include "core/keyboard_focus.h"
#include "games/catalogue.h"
#include "support/session_fixture.h"

namespace {

using cw::test::SessionFixture;

// One key that moves the focus, with the work every key does around it: the focus checked
// against the table and the text told to assistive technology.
void BM_FocusKey(benchmark::State& state) {
    const int game = static_cast<int>(state.range(0));
    SessionFixture f;
    f.session->OpenTable(game);
    f.session->NewGame();
    cw::KeyboardFocus focus(f.table());
    focus.Validate();
    bool forward = true;
    for (auto _ : state) {
        if (!focus.Handle(forward ? cw::TableKey::Right : cw::TableKey::Left)) forward = !forward;
        benchmark::DoNotOptimize(focus.Describe());
        benchmark::DoNotOptimize(focus.Outline());
    }
    state.SetLabel(cw::GameName(game));
}
BENCHMARK(BM_FocusKey)->Arg(1)->Arg(22)->Arg(23)->Unit(benchmark::kMicrosecond);

}  // namespace
