#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

// These start the program itself, offscreen, on a data folder of their own.
namespace cw {
namespace {

namespace fs = std::filesystem;

struct Program {
    explicit Program(const fs::path& folder) : folder(folder) {
        std::ofstream(folder / "Cardwrt2.ini")
            << "[Global]\r\nPlayers=1\r\nPlayer1=Ann\r\nCurrent=1\r\n";
    }
    QProcess* Start(const QStringList& extra) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p->setProcessEnvironment(env);
        p->start(CARDWRIGHT_PROGRAM,
                 QStringList{"--data-dir", QString::fromStdString(folder.string())} + extra);
        p->waitForStarted();
        return p;
    }
    // Waits until the running program has taken the lock and listens.
    bool WaitForLock() {
        for (int i = 0; i < 100; ++i) {
            if (fs::exists(folder / "Cardwright.lock")) {
                QThread::msleep(300);
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }
    static bool Terminate(QProcess* p) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        bool ended = p->waitForFinished(10000);
        return ended && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    }
    // Whether a program holds the folder's lock.
    bool Held() const {
        int fd = ::open((folder / "Cardwright.lock").c_str(), O_RDONLY | O_CLOEXEC);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        bool held = fd >= 0 && ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
        if (fd >= 0) ::close(fd);
        return held;
    }
    std::string Settings() const {
        std::ifstream in(folder / "Cardwrt2.ini");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path folder;
};

TEST(OneProgram, ASecondStartHandsItsGameToTheFirstAndEnds) {
    test::TempFolder temp;
    Program program(fs::path(temp.Path()));
    QProcess* first = program.Start({});
    ASSERT_TRUE(program.WaitForLock());

    QProcess* second = program.Start({"--game", "5"});
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_NE(second->readAllStandardError().toStdString().find("opened game 5"),
              std::string::npos);
    EXPECT_EQ(first->state(), QProcess::Running);

    // The first program opened game 5: SIGTERM closes it as Exit does, saving that game.
    EXPECT_TRUE(Program::Terminate(first));
    EXPECT_TRUE(fs::exists(fs::path(temp.Path()) / "P1G5.cwg"));
    EXPECT_NE(program.Settings().find("Player1=Ann"), std::string::npos);
    EXPECT_FALSE(program.Held());
    delete first;
    delete second;
}

TEST(OneProgram, ASecondStartHandsItsDealOverToo) {
    test::TempFolder temp;
    Program program(fs::path(temp.Path()));
    QProcess* first = program.Start({});
    ASSERT_TRUE(program.WaitForLock());

    QProcess* second = program.Start({"--game", "Golf", "--deal", "7"});
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_NE(second->readAllStandardError().toStdString().find("opened game 16 deal 7"),
              std::string::npos);

    EXPECT_TRUE(Program::Terminate(first));
    const std::string settings = program.Settings();
    const size_t golf = settings.find("[Golf]");
    ASSERT_NE(golf, std::string::npos);
    EXPECT_NE(settings.find("AnnDealNumber=7,", golf), std::string::npos) << settings;
    delete first;
    delete second;
}

TEST(OneProgram, AHolderThatWasKilledLeavesNothingInTheWay) {
    test::TempFolder temp;
    Program program(fs::path(temp.Path()));
    // Its lock file and its socket stay behind; the kernel has let go of the lock.
    QProcess* killed = program.Start({});
    ASSERT_TRUE(program.WaitForLock());
    killed->kill();
    ASSERT_TRUE(killed->waitForFinished(10000));
    QProcess* p = program.Start({"--game", "5"});
    QThread::msleep(2500);
    EXPECT_EQ(p->state(), QProcess::Running);
    EXPECT_TRUE(program.Held());
    EXPECT_TRUE(Program::Terminate(p));
    EXPECT_TRUE(fs::exists(fs::path(temp.Path()) / "P1G5.cwg"));
    delete killed;
    delete p;
}

TEST(OneProgram, SigtermDuringAGameKeepsTheGameTheOptionsAndThePlayers) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        test::TempFolder temp;
        Program program(fs::path(temp.Path()));
        QProcess* p = program.Start({"--game", "Klondike"});
        ASSERT_TRUE(program.WaitForLock());
        ::kill(static_cast<pid_t>(p->processId()), signal);
        ASSERT_TRUE(p->waitForFinished(10000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(fs::exists(fs::path(temp.Path()) / "P1G1.cwg"));
        std::string settings = program.Settings();
        EXPECT_NE(settings.find("Player1=Ann"), std::string::npos);
        EXPECT_NE(settings.find("[Klondike]"), std::string::npos);
        delete p;
    }
}

}  // namespace
}  // namespace cw
