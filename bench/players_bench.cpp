#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/undo.h"
#include "games/catalogue.h"
#include "store/file_writer.h"
#include "store/players.h"
#include "store/saved_games.h"
#include "store/settings.h"
#include "support/game_moves.h"
#include "support/session_fixture.h"
#include "support/temp_folder.h"

namespace {

constexpr int ManyPlayers = 1000;

std::string Name(int player) {
    return "Player Name " + std::to_string(player);
}

// 1,000 players who have each played all 30 games: their options, counts, colours and saved
// markers, about 3.4 MB.
std::string ManyPlayersSettings() {
    std::string text = "[Global]\r\nPlayers=" + std::to_string(ManyPlayers) + "\r\n";
    for (int p = 1; p <= ManyPlayers; ++p) {
        text += "Player" + std::to_string(p) + "=" + Name(p) + "\r\n";
        text += Name(p) + "Saving=-1\r\n" + Name(p) + "Stats=-1\r\n";
    }
    text +=
        "Current=500\r\nCardBack=3\r\nTop=1200\r\nLeft=1500\r\nWidth=12600\r\n"
        "Height=9600\r\nState=0\r\n";
    for (const cw::GameRecord& game : cw::Games()) {
        text += std::string("[") + game.name + "]\r\n";
        unsigned keys = game.options.keys;
        for (int p = 1; p <= ManyPlayers; ++p) {
            const std::string n = Name(p);
            text += n + "Save=0\r\n" + n + "Wins=" + std::to_string(p % 97) + "\r\n" + n +
                    "Losses=" + std::to_string(p % 89) + "\r\n" + n + "BackColor=32768\r\n";
            if (keys & cw::Option::AutoPlay) text += n + "AutoPlay=-1\r\n";
            if (keys & cw::Option::KingOnly) text += n + "KingOnly=-1\r\n";
            if (keys & cw::Option::RuleType) text += n + "RuleType=0\r\n";
            if (keys & cw::Option::NumTrunk) text += n + "NumTrunk=13\r\n";
            if (keys & cw::Option::MaxShuffles) text += n + "MaxShuffles=2\r\n";
        }
    }
    return text;
}

const std::string& ManyPlayersText() {
    static const std::string text = ManyPlayersSettings();
    return text;
}

// A session over the 1,000-player file with its middle player current, on the disk of the
// system's temporary folder.
struct ManyPlayersSession : cw::test::SessionFixture {
    ManyPlayersSession() {
        cw::test::WriteBytes(folder.Path("Cardwrt2.ini"), ManyPlayersText());
        cw::LoadPlayers(players, settings, host);
    }
};

// What a program start reads: the whole player list and every player's switches.
void BM_LoadPlayers1000(benchmark::State& state) {
    cw::test::TempFolder folder;
    const std::string path = folder.Path("Cardwrt2.ini");
    cw::test::WriteBytes(path, ManyPlayersText());
    cw::test::ScriptedHost host;
    for (auto _ : state) {
        cw::SettingsFile settings(path, &host);
        cw::Players players;
        cw::LoadPlayers(players, settings, host);
        benchmark::DoNotOptimize(players.PlayerNames.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(ManyPlayersText().size()));
}
BENCHMARK(BM_LoadPlayers1000)->Unit(benchmark::kMillisecond);

// The selection window's close: the list written back with one switch changed.
void BM_SavePlayers1000(benchmark::State& state) {
    ManyPlayersSession f;
    bool on = false;
    for (auto _ : state) {
        f.players.PlayerStats[499] = on = !on;
        cw::SavePlayers(f.players, f.settings);
    }
}
BENCHMARK(BM_SavePlayers1000)->Unit(benchmark::kMillisecond);

// Opening Klondike's table: card back, placement and the player's options.
void BM_OpenTable1000(benchmark::State& state) {
    ManyPlayersSession f;
    for (auto _ : state) benchmark::DoNotOptimize(f.session->OpenTable(1));
}
BENCHMARK(BM_OpenTable1000)->Unit(benchmark::kMillisecond);

// A table's close-down in mid-game with Game Saving off: options, card back, placement and the
// counted loss.
void BM_CloseTable1000(benchmark::State& state) {
    ManyPlayersSession f;
    f.players.PlayerSaving[499] = false;
    f.session->OpenTable(1);
    f.session->NewGame();
    cw::Placement placement{1200, 900, 12600, 9600, 0};
    int round = 0;
    for (auto _ : state) {
        // Every value changes, so that no write is skipped as already stored.
        ++round;
        placement.top = 1200 + round % 2 * 15;
        placement.width = 12600 + round % 2 * 15;
        f.table().AutoPlay = round % 2 == 0;
        f.table().CardBack = 1 + round % 2;
        f.table().Close = cw::CloseReason::Unfinished;
        f.session->CloseDown(&placement);
    }
}
BENCHMARK(BM_CloseTable1000)->Unit(benchmark::kMillisecond);

// Saving as play goes, on the window's thread: the position and the settings file serialised
// and handed to the writer after a move. The writing itself, on the writer's thread, is left
// out of the time.
void BM_HandOverOneSave1000(benchmark::State& state) {
    ManyPlayersSession f;
    cw::FileWriter writer([](std::function<void()>) {}, nullptr);
    f.settings.UseWriter(&writer);
    f.session->OpenTable(1);
    f.session->DealNumbered(2026);
    cw::Placement placement{1200, 900, 12600, 9600, 0};
    f.session->SaveProgress(&placement);
    writer.WaitIdle();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A move or its Undo, so that each save has a new position to write.
        if (round++ % 2 == 0)
            cw::test::PressPile(f.table(), 12);
        else
            cw::Undo(f.table());
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.session->SaveProgress(&placement));
        state.PauseTiming();
        writer.WaitIdle();
        // Saves come a second apart: the last one's file is no longer too fresh for its stamp
        // to tell whether it changed, which would make the next access read the file again.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HandOverOneSave1000)->Iterations(100)->Unit(benchmark::kMillisecond);

// What saving as play goes writes to the disk for one move of a numbered game: the bytes of the
// saved game and of the settings file, counted as the writer carries its requests out. A move
// comes every second; with seconds set, the clock runs with them, so that the time falls due
// every tenth move, and without it the clock stands still.
void BM_BytesWrittenPerMove1000(benchmark::State& state) {
    const bool clockRuns = state.range(0) != 0;
    ManyPlayersSession f;
    cw::FileWriter writer([](std::function<void()>) {}, nullptr);
    f.settings.UseWriter(&writer);
    long long now = 1'000'000;
    f.session->clock.Now = [&now] { return now; };
    f.session->OpenTable(1);
    f.session->DealNumbered(2026);
    cw::Placement placement{1200, 900, 12600, 9600, 0};
    f.session->SaveProgress(&placement);
    writer.WaitIdle();
    const std::string settingsPath = f.settings.Path();
    std::atomic<long long> savedBytes = 0, settingsBytes = 0, settingsWrites = 0;
    writer.SetStepHook([&](const std::string& path, cw::FileWriter::Step step) {
        if (step != cw::FileWriter::Step::After) return true;
        std::error_code ec;
        const auto size = static_cast<long long>(std::filesystem::file_size(path, ec));
        if (path == settingsPath) {
            settingsBytes += size;
            ++settingsWrites;
        } else {
            savedBytes += size;
        }
        return true;
    });
    int round = 0;
    for (auto _ : state) {
        if (round++ % 2 == 0)
            cw::test::PressPile(f.table(), 12);
        else
            cw::Undo(f.table());
        if (clockRuns) now += 1000;
        f.session->SaveProgress(&placement);
        f.session->KeepGameTime();
        writer.WaitIdle();
    }
    const double moves = static_cast<double>(state.iterations());
    state.counters["saved_game_bytes_per_move"] = static_cast<double>(savedBytes) / moves;
    state.counters["settings_bytes_per_move"] = static_cast<double>(settingsBytes) / moves;
    state.counters["settings_writes_per_move"] = static_cast<double>(settingsWrites) / moves;
    state.counters["bytes_per_move"] = static_cast<double>(savedBytes + settingsBytes) / moves;
}
BENCHMARK(BM_BytesWrittenPerMove1000)
    ->ArgName("clock_runs")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
