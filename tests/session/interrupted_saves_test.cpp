#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/move_input.h"
#include "core/undo.h"
#include "store/checksum.h"
#include "store/file_writer.h"
#include "store/saved_games.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/playout.h"
#include "support/session_fixture.h"
#include "support/temp_folder.h"

namespace cw {
namespace {

constexpr int Klondike = 1;
constexpr int LaBelleLucie = 23;
constexpr int StepMs = 3'000;
// How much of the time a kill may lose: the time is written at most this often.
constexpr long long TimeLossSeconds = 10;

void PressRedeal(Table& t) {
    const Pile& pile = t.PileAt(23);
    MousePress(t, MouseButton::Left, pile.Left + 30, pile.Top + 40);
    MouseRelease(t, MouseButton::Left, pile.Left + 30, pile.Top + 40);
}

// A session saving as play goes through a writer whose steps the test may cut short, on a
// clock the test moves.
struct SavingSession {
    test::SessionFixture f;
    FileWriter writer{[](std::function<void()> work) { work(); }, nullptr};
    long long now = 1'000'000;

    SavingSession() {
        f.settings.UseWriter(&writer);
        f.session->clock.Now = [this] { return now; };
    }
    ~SavingSession() { writer.WaitIdle(); }

    // A save a second after the change, as the window makes it, finished before the next one.
    bool Save() {
        bool ok = f.session->SaveProgress(nullptr);
        writer.WaitIdle();
        return ok && !writer.Failed();
    }
};

// What the next start on the folder brings back.
struct NextStart {
    test::ScriptedHost host;
    SettingsFile settings;
    AppContext app;
    Session session;

    NextStart(test::SessionFixture& f, int game)
        : settings(f.settings.Path(), &host),
          app{settings, f.players, f.random, f.folder.Path()},
          session(host, app) {
        session.clock.Now = [] { return 5'000'000; };
        EXPECT_TRUE(session.OpenTable(game));
        session.NewGame();
    }
};

// The redeal a game of that number and position makes, found by a program that keeps its
// number the way an older program kept it.
std::string RedealOf(const std::string& savedText, uint32_t number) {
    test::SessionFixture g;
    EXPECT_TRUE(g.session->OpenTable(LaBelleLucie));
    const std::string section = g.table().GameSection;
    test::WriteBytes(SavedGamePath(g.folder.Path(), 1, LaBelleLucie), savedText);
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(savedText)));
    EXPECT_TRUE(g.settings.WriteSetting(section, "AnnSave", "-1"));
    EXPECT_TRUE(
        g.settings.WriteSetting(section, "AnnDealNumber", std::to_string(number) + "," + crc));
    g.Reopen();
    EXPECT_TRUE(g.session->OpenTable(LaBelleLucie));
    g.session->NewGame();
    EXPECT_EQ(g.session->CurrentDealNumber(), number);
    PressRedeal(g.table());
    return test::Snapshot(g.table());
}

struct Script {
    const char* name;
    int game;
    uint32_t number;
    // 'p' random play up to the first change, 'r' a press of the redeal button.
    std::string steps;
};

struct Saved {
    std::string snapshot;
    std::string text;
    long long seconds = 0;
};

// A kill at every step of the writes of a game saved as play goes (before and after each
// replacement of the saved game and of the settings file): the next start brings back the game
// as one of its last two saves left it, with its number and its time, and a game that redeals
// redeals as it would have.
TEST(InterruptedSaves, AKillAtAnyStepKeepsTheGameItsNumberAndItsTime) {
    for (const Script& script : {Script{"Klondike", Klondike, 4'000'000'000u, "pppppppppppp"},
                                 Script{"La Belle Lucie", LaBelleLucie, 2024, "pppprppppp"}}) {
        SCOPED_TRACE(script.name);
        bool cutShort = true;
        int stops = 0;
        int redealsCompared = 0;
        for (int stop = 0; cutShort; ++stop) {
            SCOPED_TRACE("stopped at step " + std::to_string(stop));
            SavingSession s;
            Session& session = *s.f.session;
            ASSERT_TRUE(session.OpenTable(script.game));
            const long long dealt = s.now;
            session.DealNumbered(script.number);
            ASSERT_TRUE(s.Save());
            std::vector<Saved> saved{
                {test::Snapshot(session.table), WriteSavedGameText(session.table), 0}};
            int steps = 0;
            s.writer.SetStepHook(
                [&steps, stop](const std::string&, FileWriter::Step) { return steps++ != stop; });
            uint64_t seed = 7;
            for (char step : script.steps) {
                if (step == 'r') {
                    // Random play may have pressed the button already.
                    const int redeals = session.table.RedealsDone;
                    PressRedeal(session.table);
                    if (redeals < 2) {
                        ASSERT_EQ(session.table.RedealsDone, redeals + 1);
                    }
                } else {
                    const std::string before = WriteSavedGameText(session.table);
                    for (int tries = 0; tries < 20 && WriteSavedGameText(session.table) == before;
                         ++tries)
                        test::RandomPlayout(session.table, seed++, 1, false);
                }
                ASSERT_FALSE(session.table.GameOver);
                s.now += StepMs;
                const bool whole = s.Save();
                session.KeepGameTime();
                saved.push_back({test::Snapshot(session.table), WriteSavedGameText(session.table),
                                 (s.now - dealt) / 1000});
                if (!whole) break;
            }
            cutShort = s.writer.Failed();
            stops = stop;

            NextStart next(s.f, script.game);
            const std::string back = test::Snapshot(next.session.table);
            size_t found = saved.size();
            for (size_t i = saved.size(); i-- > 0 && found == saved.size();)
                if (saved[i].snapshot == back) found = i;
            ASSERT_LT(found, saved.size()) << "a position never saved came back";
            EXPECT_GE(found + 2, saved.size()) << "more than the save under way was lost";
            // The position may have stood still for a few saves; its time is that of the first.
            size_t first = found;
            while (first > 0 && saved[first - 1].snapshot == back) --first;
            EXPECT_EQ(next.session.CurrentDealNumber(), script.number);
            std::optional<long long> time = next.session.clock.Seconds();
            ASSERT_TRUE(time.has_value());
            // The time falls due between two steps of the script, and is written at the next.
            EXPECT_GE(*time, saved[first].seconds - TimeLossSeconds - StepMs / 1000);
            EXPECT_LE(*time, saved.back().seconds);
            if (!cutShort && script.game == LaBelleLucie) {
                EXPECT_GT(session.table.RedealsDone, 0);
            }
            if (script.game == LaBelleLucie && next.session.table.RedealsDone < 2) {
                ++redealsCompared;
                PressRedeal(next.session.table);
                EXPECT_EQ(test::Snapshot(next.session.table),
                          RedealOf(saved[found].text, script.number));
            }
        }
        // Every save of the script wrote something, so there were many places to stop.
        EXPECT_GT(stops, 2 * static_cast<int>(script.steps.size()));
        if (script.game == LaBelleLucie) {
            EXPECT_GT(redealsCompared, 0);
        }
    }
}

// Play that changes only the position rewrites only the saved game; Undo below the move count the
// time was written at rewrites the time once, not at every step back.
TEST(InterruptedSaves, PlayRewritesTheSavedGameAlone) {
    SavingSession s;
    Session& session = *s.f.session;
    ASSERT_TRUE(session.OpenTable(Klondike));
    session.DealNumbered(31337);
    ASSERT_TRUE(s.Save());
    // Three stock presses, the time written with the last; it goes first, so it holds for the
    // position before as well and takes that one's count.
    size_t timeCount = 0;
    for (int i = 0; i < 3; ++i) {
        timeCount = session.table.UndoLog.size();
        test::PressPile(session.table, 12);
        if (i == 2) s.now += Session::TimeWriteMs;
        ASSERT_TRUE(s.Save());
    }
    ASSERT_GT(timeCount, 0u);
    const std::string savedPath = SavedGamePath(s.f.folder.Path(), 1, Klondike);
    int savedWrites = 0, settingsWrites = 0, others = 0;
    s.writer.SetStepHook([&](const std::string& path, FileWriter::Step step) {
        if (step == FileWriter::Step::Before)
            ++(path == savedPath             ? savedWrites
               : path == s.f.settings.Path() ? settingsWrites
                                             : others);
        return true;
    });
    // The clock stands still, so no time falls due.
    auto expectWrites = [&](const char* what, const std::function<void()>& act, int settings) {
        SCOPED_TRACE(what);
        savedWrites = settingsWrites = others = 0;
        const size_t logBefore = session.table.UndoLog.size();
        act();
        ASSERT_NE(session.table.UndoLog.size(), logBefore);
        ASSERT_TRUE(s.Save());
        EXPECT_EQ(savedWrites, 1);
        EXPECT_EQ(settingsWrites, settings);
        EXPECT_EQ(others, 0);
    };
    expectWrites(
        "a move", [&] { test::PressPile(session.table, 12); }, 0);
    while (session.table.UndoLog.size() > timeCount)
        expectWrites(
            "Undo down to the time's count", [&] { Undo(session.table); }, 0);
    ASSERT_EQ(session.table.UndoLog.size(), timeCount);
    expectWrites(
        "Undo below the time's count", [&] { Undo(session.table); }, 1);
    expectWrites(
        "a further Undo", [&] { Undo(session.table); }, 0);
    expectWrites(
        "Redo", [&] { Redo(session.table); }, 0);

    NextStart next(s.f, Klondike);
    EXPECT_EQ(next.session.CurrentDealNumber(), 31337u);
    EXPECT_EQ(next.session.clock.Seconds(), Session::TimeWriteMs / 1000);
}

// A settings file made read-only in mid-game: play goes on and the next start keeps the number,
// while a new deal, whose number the file cannot take, ends the program as any failed write does.
// Root writes anything, so the player is played by an unprivileged child process whose exit
// code counts the checks that failed.
TEST(ReadOnlySettings, AStoredNumberIsKeptAndANewDealEndsTheProgram) {
    test::SessionFixture f;
    f.players.PlayerStats = {false};
    ASSERT_EQ(::chmod(f.folder.Path().c_str(), 0777), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        FileWriter writer([](std::function<void()> work) { work(); },
                          [&f](const std::string& path, int error) {
                              f.settings.ReportFailedWrite(path, error);
                          });
        f.settings.UseWriter(&writer);
        Session& session = *f.session;
        session.clock.Now = [] { return 1'000'000; };
        int failed = 0;
        failed += !session.OpenTable(Klondike);
        session.DealNumbered(777);
        failed += !session.SaveProgress(nullptr);
        writer.WaitIdle();
        failed += ::chmod(f.settings.Path().c_str(), 0444) != 0;
        test::PressPile(session.table, 12);
        failed += session.table.UndoLog.empty();
        failed += !session.SaveProgress(nullptr);
        writer.WaitIdle();
        failed += writer.Failed() || !f.host.messages.empty();
        {
            NextStart next(f, Klondike);
            failed += next.session.CurrentDealNumber() != 777;
            failed += test::Snapshot(next.session.table) != test::Snapshot(session.table);
        }
        session.MenuNewGame();
        session.SaveProgress(nullptr);
        writer.WaitIdle();
        failed += f.host.messages.size() != 1 || f.host.quits != 1;
        if (!f.host.messages.empty()) failed += f.host.messages[0].text != "Ini File error";
        ::_exit(failed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace cw
