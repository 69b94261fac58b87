#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "session/session.h"
#include "store/checksum.h"
#include "store/players.h"
#include "store/saved_games.h"
#include "store/settings.h"
#include "support/fixtures.h"
#include "support/positions.h"
#include "support/temp_folder.h"

// The program itself, offscreen, playing seeded random moves (a hidden option) on a data folder
// of its own, and killed or ended on a signal while it plays.
namespace cw {
namespace {

namespace fs = std::filesystem;

constexpr int Klondike = 1;
constexpr int Golf = 16;

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Step {
    long long ms = 0;
    std::string crc;
};

// A running program and what it printed: its steps in order and the boxes it opened.
struct Child {
    Child(const test::TempFolder& folder, int game, uint64_t seed) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(CARDWRIGHT_PROGRAM,
                      {"--data-dir", QString::fromStdString(folder.Path()), "--game",
                       QString::number(game), "--play-randomly", QString::number(seed)});
        process.waitForStarted();
    }
    ~Child() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    void Take() {
        buffer += process.readAllStandardOutput().toStdString();
        for (size_t end; (end = buffer.find('\n')) != std::string::npos;) {
            std::istringstream line(buffer.substr(0, end));
            buffer.erase(0, end + 1);
            std::string word;
            line >> word;
            if (word == "step") {
                long n = 0;
                Step s;
                line >> n >> s.ms >> s.crc;
                steps.push_back(s);
            } else if (word == "box") {
                std::string title;
                std::getline(line >> std::ws, title);
                boxes.push_back(title);
            }
        }
    }
    // Reads until the condition holds or the time is up.
    template <typename Until>
    bool Wait(Until until, int ms) {
        for (long long end = NowMs() + ms; NowMs() < end;) {
            process.waitForReadyRead(50);
            Take();
            if (until()) return true;
        }
        return false;
    }
    bool WaitForBox(const std::string& title, int ms) {
        return Wait([&] { return std::find(boxes.begin(), boxes.end(), title) != boxes.end(); },
                    ms);
    }
    void Signal(int signal) {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        process.waitForFinished(10000);
        Take();
    }

    QProcess process;
    std::string buffer;
    std::vector<Step> steps;
    std::vector<std::string> boxes;
};

// One player, "Ann", with saving and statistics on; optionally a saved game prepared by prepare
// on the game's table.
void PrepareFolder(const test::TempFolder& folder, int game,
                   const std::function<void(Table&)>& prepare = nullptr) {
    test::ScriptedHost host;
    SettingsFile settings(folder.Path("Cardwrt2.ini"), &host);
    Players players;
    players.PlayerNames = {"Ann"};
    players.PlayerSaving = {true};
    players.PlayerStats = {true};
    players.CurrentPlayer = 1;
    ASSERT_TRUE(SavePlayers(players, settings));
    if (!prepare) return;
    RandomSource random(1);
    AppContext app{settings, players, random, folder.Path()};
    Session session(host, app);
    ASSERT_TRUE(session.OpenTable(game));
    session.DealNumbered(1);
    prepare(session.table);
    session.CloseDown(nullptr);
}

struct OnDisk {
    bool restored = false;
    std::string crc;
    std::string settings;
    bool dealKnown = false;
};

// What the next start restores.
OnDisk Restore(const test::TempFolder& folder, int game) {
    OnDisk disk;
    test::ScriptedHost host;
    SettingsFile settings(folder.Path("Cardwrt2.ini"), &host);
    disk.settings = test::ReadBytes(settings.Path()).value_or("");
    Players players;
    LoadPlayers(players, settings, host);
    RandomSource random(1);
    AppContext app{settings, players, random, folder.Path()};
    Session session(host, app);
    if (!session.OpenTable(game) || players.PlayerCount() != 1) return disk;
    disk.restored = LoadSavedGame(session.table, settings, folder.Path(), players.CurrentName(),
                                  players.SavedGamePosition());
    if (!disk.restored) return disk;
    std::string text = WriteSavedGameText(session.table);
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(Crc32(text)));
    disk.crc = hex;
    // A kill between the saved game and the keys after it leaves a deal number that vouches for
    // the file before: it is then not believed, and the position still comes back.
    disk.dealKnown = session.table.DealNumber != NoDealNumber;
    return disk;
}

TEST(SaveAsPlayGoes, AKilledProgramRestoresAPositionNoOlderThanTheLastSecond) {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> pause(1500, 4000);
    for (uint64_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::TempFolder folder;
        PrepareFolder(folder, Klondike);
        Child child(folder, Klondike, seed);
        ASSERT_TRUE(child.Wait([&] { return !child.steps.empty(); }, 10000));
        child.Wait([] { return false; }, pause(random));
        const long long killedAt = NowMs();
        child.Signal(SIGKILL);
        ASSERT_FALSE(child.steps.empty());

        OnDisk disk = Restore(folder, Klondike);
        ASSERT_TRUE(disk.restored);
        // The latest step that showed the restored position, and the latest one played more
        // than a second before the kill (with room for a slow machine's write and scheduling).
        constexpr long long Slack = 500;
        long savedStep = -1, secondAgo = -1;
        for (size_t i = 0; i < child.steps.size(); ++i) {
            if (child.steps[i].crc == disk.crc) savedStep = static_cast<long>(i);
            if (child.steps[i].ms <= killedAt - 1000 - Slack) secondAgo = static_cast<long>(i);
        }
        std::set<std::string> distinct;
        for (const Step& s : child.steps) distinct.insert(s.crc);
        std::cout << child.steps.size() << " steps, " << distinct.size()
                  << " positions; restored step " << savedStep << ", a second ago " << secondAgo
                  << "\n";
        ASSERT_GE(savedStep, 0) << "the restored position was never played";
        EXPECT_GE(savedStep, secondAgo);
    }
}

// Golf asks whether to resign once the stock is out and nothing fits: a box that random play
// reaches.
TEST(SaveAsPlayGoes, SigtermWhileABoxIsOpenKeepsTheGameTheOptionsAndThePlayers) {
    test::TempFolder folder;
    PrepareFolder(folder, Golf);
    Child child(folder, Golf, 5);
    ASSERT_TRUE(child.WaitForBox("Lost game!", 60000));
    child.Signal(SIGTERM);
    EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.process.exitCode(), 0);
    OnDisk disk = Restore(folder, Golf);
    ASSERT_TRUE(disk.restored);
    ASSERT_FALSE(child.steps.empty());
    EXPECT_EQ(disk.crc, child.steps.back().crc);
    EXPECT_TRUE(disk.dealKnown);
    EXPECT_NE(disk.settings.find("Player1=Ann"), std::string::npos);
    EXPECT_NE(disk.settings.find("AnnSaving=-1"), std::string::npos);
    EXPECT_NE(disk.settings.find("[Golf]"), std::string::npos);
    EXPECT_NE(disk.settings.find("AnnBackColor="), std::string::npos);
}

TEST(SaveAsPlayGoes, AProgramKilledWhileTheWinBoxIsOpenRestoresNoFinishedGame) {
    test::TempFolder folder;
    // Everything home but the King of spades.
    PrepareFolder(folder, Klondike, [](Table& t) {
        test::Arrange(t, {{1, "KS"},
                          {8, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"},
                          {9, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD"},
                          {10, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH"},
                          {11, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS"}});
    });
    ASSERT_TRUE(Restore(folder, Klondike).restored);
    Child child(folder, Klondike, 3);
    ASSERT_TRUE(child.WaitForBox("Congratulations!", 60000));
    // Longer than the wait before a save, so that one would have been made.
    child.Wait([] { return false; }, 1500);
    child.Signal(SIGKILL);
    OnDisk disk = Restore(folder, Klondike);
    EXPECT_FALSE(disk.restored);
    EXPECT_NE(disk.settings.find("AnnWins=1"), std::string::npos) << disk.settings;
    EXPECT_FALSE(fs::exists(SavedGamePath(folder.Path(), 1, Klondike)));
}

}  // namespace
}  // namespace cw
