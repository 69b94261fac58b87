#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

// These start the built program, offscreen, several at a time and as other users: the lock and
// the socket are only real between real processes.
namespace {

namespace fs = std::filesystem;
namespace test = cw::test;
using namespace std::chrono_literals;

constexpr const char* Settings = "[Global]\r\nPlayers=1\r\nPlayer1=Ann\r\nCurrent=1\r\n";

struct User {
    uid_t uid = 0;
    gid_t gid = 0;
};

User Nobody() {
    const passwd* entry = ::getpwnam("nobody");
    return entry ? User{entry->pw_uid, entry->pw_gid} : User{65534, 65534};
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 01000000;
}

// A program, or any command, run with a clean environment of the test's making.
struct Child {
    pid_t pid = -1;
    int status = -1;  // the exit status once ended; -1 for a signal or not yet
    std::string errPath;

    bool Running() const { return pid > 0 && !ended; }
    // True once ended (within ms).
    bool Wait(int ms) {
        if (ended) return true;
        for (auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);;) {
            int raw = 0;
            if (::waitpid(pid, &raw, WNOHANG) == pid) {
                ended = true;
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
                return true;
            }
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(2ms);
        }
    }
    std::string Err() const { return test::ReadBytes(errPath).value_or(""); }
    // SIGTERM closes the program as Exit does; true when it then ended with 0.
    bool Terminate() {
        ::kill(pid, SIGTERM);
        return Wait(10000) && status == 0;
    }
    ~Child() {
        if (pid > 0 && !ended) {
            ::kill(pid, SIGCONT);
            ::kill(pid, SIGKILL);
            Wait(10000);
        }
    }
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool ended = false;
};

struct Options {
    static Options As(const User* user) {
        Options how;
        how.as = user;
        return how;
    }
    static Options Gated(int gate, int gateWrite) {
        Options how;
        how.gate = gate;
        how.gateWrite = gateWrite;
        return how;
    }
    static Options Umask(mode_t umask) {
        Options how;
        how.umask = umask;
        return how;
    }
    static Options Runtime(const std::string& folder) {
        Options how;
        how.runtimeDir = folder;
        return how;
    }
    const User* as = nullptr;
    // A pipe: the child waits until every write end is closed, its own copy first.
    int gate = -1;
    int gateWrite = -1;
    mode_t umask = 022;
    std::string runtimeDir;  // XDG_RUNTIME_DIR, unset when empty
};

// A place of its own: a temporary folder for the socket (TMPDIR), a data folder with one player
// so that nothing asks for a name, and the environment the programs get.
class Lab {
public:
    Lab() {
        tmp = temp.Path("tmp");
        fs::create_directory(tmp);
        // Open to everybody, like /tmp, so that another user's start can make its own place.
        ::chmod(tmp.c_str(), 01777);
        data = MakeDataFolder("data");
    }
    std::string MakeDataFolder(const std::string& name) const {
        const std::string folder = temp.Path(name);
        fs::create_directory(folder);
        test::WriteBytes(folder + "/Cardwrt2.ini", Settings);
        return folder;
    }
    // Where the program of this user listens for a data folder.
    std::string SocketPath(const std::string& folder, uid_t uid = 0) const {
        struct stat info {};
        ::stat(folder.c_str(), &info);
        char name[64];
        std::snprintf(name, sizeof name, "cardwright-%llx-%llx",
                      static_cast<unsigned long long>(info.st_dev),
                      static_cast<unsigned long long>(info.st_ino));
        return tmp + "/cardwright-" + std::to_string(uid) + "/" + name;
    }

    // argv[0] empty: the program itself.
    void Start(Child& child, std::vector<std::string> argv, const Options& how) const {
        static int serial = 0;
        child.errPath = temp.Path("stderr-" + std::to_string(serial++));
        if (argv.empty() || argv[0].empty()) {
            if (argv.empty()) argv.push_back("");
            argv[0] = CARDWRIGHT_PROGRAM;
        }
        std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "TMPDIR=" + tmp,
                                        "HOME=" + temp.Path(), "ASAN_OPTIONS=detect_leaks=0",
                                        "PATH=/usr/sbin:/usr/bin:/sbin:/bin"};
        if (!how.runtimeDir.empty()) env.push_back("XDG_RUNTIME_DIR=" + how.runtimeDir);
        std::vector<char*> args, vars;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        for (auto& v : env) vars.push_back(v.data());
        vars.push_back(nullptr);
        const std::string errPath = child.errPath;
        child.pid = ::fork();
        if (child.pid != 0) return;
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int none = ::open("/dev/null", O_RDWR);
        if (err < 0 || none < 0) ::_exit(126);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(err, 2);
        ::umask(how.umask);
        if (how.as != nullptr && (::setgroups(0, nullptr) != 0 || ::setgid(how.as->gid) != 0 ||
                                  ::setuid(how.as->uid) != 0 || ::getuid() != how.as->uid))
            ::_exit(125);
        if (how.gate >= 0) {
            ::close(how.gateWrite);
            char byte;
            while (::read(how.gate, &byte, 1) < 0 && errno == EINTR) {
            }
        }
        ::execve(args[0], args.data(), vars.data());
        ::_exit(127);
    }
    void StartProgram(Child& child, const std::string& folder, std::vector<std::string> extra = {},
                      const Options& how = {}) const {
        std::vector<std::string> argv = {"", "--data-dir", folder};
        argv.insert(argv.end(), extra.begin(), extra.end());
        Start(child, argv, how);
    }

    test::TempFolder temp;
    std::string tmp;
    std::string data;
};

// The process that holds the folder's lock, 0 for none.
pid_t Holder(const std::string& folder) {
    int fd = ::open((folder + "/Cardwright.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool asked = ::fcntl(fd, F_GETLK, &lock) == 0;
    ::close(fd);
    return asked && lock.l_type != F_UNLCK ? lock.l_pid : 0;
}

// Until the program holds the folder and listens.
bool WaitUntilServing(const Lab& lab, const Child& child, const std::string& folder) {
    for (int i = 0; i < 1000; ++i) {
        struct stat info {};
        if (Holder(folder) == child.pid && ::stat(lab.SocketPath(folder).c_str(), &info) == 0 &&
            S_ISSOCK(info.st_mode))
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(DataFolderLock, OfStartsAtTheSameMomentExactlyOneRunsAndTheOthersHandOver) {
    Lab lab;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int count = 2 + round % 3;
        const std::string folder = lab.MakeDataFolder("round" + std::to_string(round));
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<Child> starts(count);
        for (Child& start : starts)
            lab.StartProgram(start, folder, {}, Options::Gated(gate[0], gate[1]));
        ::close(gate[0]);
        ::close(gate[1]);  // all go at once

        const auto until = std::chrono::steady_clock::now() + 20s;
        auto ended = [&starts] {
            int n = 0;
            for (Child& start : starts) n += start.Wait(0);
            return n;
        };
        while (ended() < count - 1 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(5ms);
        // Long enough for a second program that took over to show itself.
        std::this_thread::sleep_for(200ms);
        ASSERT_EQ(ended(), count - 1);
        for (Child& start : starts) {
            if (start.Running()) {
                EXPECT_EQ(Holder(folder), start.pid);
                EXPECT_TRUE(start.Terminate()) << start.Err();
            } else {
                EXPECT_EQ(start.status, 0) << start.Err();
                EXPECT_TRUE(Has(start.Err(), "Cardwright is already running on " + folder + ": "))
                    << start.Err();
            }
        }
        EXPECT_EQ(Holder(folder), 0);
    }
}

TEST(DataFolderLock, AStoppedHolderIsNeitherJoinedNorTakenOverAndGoesOnAfterwards) {
    Lab lab;
    Child holder;
    lab.StartProgram(holder, lab.data);
    ASSERT_TRUE(WaitUntilServing(lab, holder, lab.data)) << holder.Err();
    ASSERT_EQ(::kill(holder.pid, SIGSTOP), 0);
    const auto stopped = std::chrono::steady_clock::now();

    Child second;
    lab.StartProgram(second, lab.data, {"--game", "3"});
    ASSERT_TRUE(second.Wait(10000));
    EXPECT_EQ(second.status, 1);
    EXPECT_TRUE(
        Has(second.Err(), "Cardwright is already running on this folder and does not answer.\n"))
        << second.Err();

    std::this_thread::sleep_until(stopped + 3s);
    ASSERT_EQ(::kill(holder.pid, SIGCONT), 0);
    EXPECT_EQ(Holder(lab.data), holder.pid);
    // Resumed, the holder first carries out the request it was sent while stopped (it opens a
    // table), which on a slow machine can outlast a start's wait: a later start is answered.
    int status = -1;
    std::string err;
    for (int attempt = 0; attempt < 3 && status != 0; ++attempt) {
        Child third;
        lab.StartProgram(third, lab.data);
        ASSERT_TRUE(third.Wait(10000));
        status = third.status;
        err = third.Err();
    }
    EXPECT_EQ(status, 0) << err;
    EXPECT_TRUE(holder.Running());
    EXPECT_TRUE(holder.Terminate()) << holder.Err();
}

TEST(DataFolderLock, ASymlinkAndABindMountOfTheFolderMeetTheSameHolder) {
    Lab lab;
    const std::string link = lab.temp.Path("link");
    const std::string bound = lab.temp.Path("bound");
    ASSERT_EQ(::symlink(lab.data.c_str(), link.c_str()), 0);
    fs::create_directory(bound);
    Child holder;
    lab.StartProgram(holder, lab.data);
    ASSERT_TRUE(WaitUntilServing(lab, holder, lab.data)) << holder.Err();

    struct Case {
        const char* name;
        std::vector<std::string> argv;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"symlink", {"", "--data-dir", link}, link},
        // A mount namespace of its own, so that nothing outside the test sees the mount.
        {"bind mount",
         {"/usr/bin/unshare", "-m", "--propagation", "private", "/bin/sh", "-c",
          "mount --bind \"$1\" \"$2\" && exec \"$3\" --data-dir \"$2\"", "sh", lab.data, bound,
          CARDWRIGHT_PROGRAM},
         bound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Child start;
        lab.Start(start, c.argv, {});
        ASSERT_TRUE(start.Wait(10000));
        EXPECT_EQ(start.status, 0) << start.Err();
        EXPECT_TRUE(Has(start.Err(), "Cardwright is already running on " + c.shown + ": "))
            << start.Err();
        EXPECT_EQ(Holder(lab.data), holder.pid);
    }
    // Neither start disturbed the holder's lock or socket.
    Child plain;
    lab.StartProgram(plain, lab.data);
    ASSERT_TRUE(plain.Wait(10000));
    EXPECT_EQ(plain.status, 0) << plain.Err();
    EXPECT_TRUE(holder.Terminate()) << holder.Err();
}

TEST(DataFolderLock, TheSocketIsInTheRuntimeFolderAndStartsWithoutOneFindItThroughTheLock) {
    Lab lab;
    const std::string run = lab.temp.Path("run");
    ASSERT_EQ(::mkdir(run.c_str(), 0700), 0);
    Child holder;
    lab.StartProgram(holder, lab.data, {}, Options::Runtime(run));
    const std::string socket = run + "/" + fs::path(lab.SocketPath(lab.data)).filename().string();
    for (int i = 0; i < 1000 && !fs::exists(socket); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(fs::is_socket(socket)) << holder.Err();
    EXPECT_FALSE(fs::exists(lab.tmp + "/cardwright-0"));
    EXPECT_EQ(Holder(lab.data), holder.pid);
    for (const std::string& runtimeDir : {run, std::string()}) {
        SCOPED_TRACE(runtimeDir);
        Child start;
        lab.StartProgram(start, lab.data, {}, Options::Runtime(runtimeDir));
        ASSERT_TRUE(start.Wait(10000));
        EXPECT_EQ(start.status, 0) << start.Err();
        EXPECT_TRUE(Has(start.Err(), "Cardwright is already running on " + lab.data + ": "))
            << start.Err();
    }
    EXPECT_TRUE(holder.Terminate()) << holder.Err();
    EXPECT_FALSE(fs::exists(socket));
}

// Holds the folder's lock as a program of this user would, without a program.
struct HeldLock {
    explicit HeldLock(const std::string& folder) {
        fd = ::open((folder + "/Cardwright.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        held = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
    }
    ~HeldLock() { ::close(fd); }
    int fd = -1;
    bool held = false;
};

TEST(DataFolderLock, ASocketOfAnotherUserInTheProgramsPlaceIsRefusedAndToldNothing) {
    Lab lab;
    const User nobody = Nobody();
    HeldLock lock(lab.data);
    ASSERT_TRUE(lock.held);
    const std::string place = lab.tmp + "/cardwright-0";
    ASSERT_EQ(::mkdir(place.c_str(), 0700), 0);
    const std::string open = lab.temp.Path("open");
    ASSERT_EQ(::mkdir(open.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);

    // The other user listens, and tells by its status what reached it: 0 a connection that
    // said nothing, 1 no connection, 2 bytes, 3 its setup failed.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const std::string planted = open + "/planted";
    Child listener;
    listener.pid = ::fork();
    if (listener.pid == 0) {
        ::close(ready[0]);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, planted.c_str());
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody.gid) != 0 ||
            ::setuid(nobody.uid) != 0 ||
            ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd, 4) != 0)
            ::_exit(3);
        ::close(ready[1]);
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 8000) != 1) ::_exit(1);
        int peer = ::accept(fd, nullptr, nullptr);
        char byte;
        ::_exit(::read(peer, &byte, 1) > 0 ? 2 : 0);
    }
    ::close(ready[1]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 0);
    ::close(ready[0]);
    ASSERT_EQ(::rename(planted.c_str(), lab.SocketPath(lab.data).c_str()), 0);

    Child start;
    lab.StartProgram(start, lab.data, {"--game", "5"});
    ASSERT_TRUE(start.Wait(10000));
    EXPECT_EQ(start.status, 1);
    EXPECT_TRUE(Has(start.Err(), "Cardwright refused a socket of another user at " +
                                     lab.SocketPath(lab.data) + ".\n"))
        << start.Err();
    EXPECT_TRUE(Has(start.Err(), "does not answer.")) << start.Err();
    ASSERT_TRUE(listener.Wait(10000));
    EXPECT_EQ(listener.status, 0);
}

TEST(DataFolderLock, ASocketPlaceOthersCouldReachIsRefused) {
    Lab lab;
    const User nobody = Nobody();
    HeldLock lock(lab.data);
    ASSERT_TRUE(lock.held);
    const std::string place = lab.tmp + "/cardwright-0";
    struct Case {
        const char* name;
        bool toNobody;
        mode_t mode;
        std::string why;
    };
    for (const Case& c : {Case{"another user's", true, 0700, "it belongs to another user"},
                          Case{"writable by all", false, 0777, "others may write to it"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::mkdir(place.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(place.c_str(), c.mode), 0);
        if (c.toNobody) {
            ASSERT_EQ(::chown(place.c_str(), nobody.uid, nobody.gid), 0);
        }
        Child start;
        lab.StartProgram(start, lab.data);
        ASSERT_TRUE(start.Wait(10000));
        EXPECT_EQ(start.status, 1);
        EXPECT_TRUE(
            Has(start.Err(), "Cardwright will not use " + place + " for its socket: " + c.why))
            << start.Err();
        EXPECT_EQ(ModeOf(place), c.mode);
        ASSERT_EQ(::rmdir(place.c_str()), 0);
    }
}

TEST(DataFolderLock, AnotherUsersStartEndsWithoutTouchingTheFolder) {
    Lab lab;
    const User nobody = Nobody();
    Child holder;
    lab.StartProgram(holder, lab.data);
    ASSERT_TRUE(WaitUntilServing(lab, holder, lab.data)) << holder.Err();
    const std::string closed = lab.MakeDataFolder("closed");
    { HeldLock unheld(closed); }
    ASSERT_EQ(::chmod((closed + "/Cardwright.lock").c_str(), 0600), 0);

    struct Case {
        const char* name;
        std::string folder;
        std::string message;
    };
    for (const Case& c :
         {Case{"held by this user's program", lab.data,
               "Cardwright is already running on this folder for another user.\n"},
          Case{"whose lock cannot be read", closed,
               "Cardwright cannot use this folder: it belongs to another user.\n"}}) {
        SCOPED_TRACE(c.name);
        Child start;
        lab.StartProgram(start, c.folder, {}, Options::As(&nobody));
        ASSERT_TRUE(start.Wait(10000));
        EXPECT_EQ(start.status, 1) << start.Err();
        EXPECT_TRUE(Has(start.Err(), c.message)) << start.Err();
    }
    EXPECT_EQ(Holder(lab.data), holder.pid);
    EXPECT_EQ(ModeOf(lab.data + "/Cardwright.lock"), 0644u);
    EXPECT_TRUE(holder.Terminate()) << holder.Err();
}

TEST(DataFolderLock, AFolderNameTheSystemRefusesAsTooLongIsSaidToBeSo) {
    Lab lab;
    // A folder that exists, with a name just short enough for itself but not for its lock file.
    const std::string part(200, 'd');
    std::vector<int> levels = {::open(lab.temp.Path().c_str(), O_RDONLY | O_DIRECTORY)};
    std::string deep = lab.temp.Path();
    while (deep.size() + 1 + part.size() < PATH_MAX - 8) {
        ASSERT_EQ(::mkdirat(levels.back(), part.c_str(), 0755), 0);
        levels.push_back(::openat(levels.back(), part.c_str(), O_RDONLY | O_DIRECTORY));
        deep += "/" + part;
    }
    while (deep.size() < PATH_MAX - 8) {
        ASSERT_EQ(::mkdirat(levels.back(), "x", 0755), 0);
        levels.push_back(::openat(levels.back(), "x", O_RDONLY | O_DIRECTORY));
        deep += "/x";
    }
    for (const std::string& folder : {deep, lab.temp.Path(std::string(300, 'n'))}) {
        SCOPED_TRACE(folder.size());
        Child start;
        lab.StartProgram(start, folder);
        ASSERT_TRUE(start.Wait(10000));
        EXPECT_EQ(start.status, 1);
        EXPECT_TRUE(Has(start.Err(), "Cardwright cannot use this folder: its name is too long.\n"))
            << start.Err();
    }
    // Too deep for the usual removal: undone a level at a time.
    while (levels.size() > 1) {
        ::close(levels.back());
        levels.pop_back();
        const bool lettered = ::unlinkat(levels.back(), "x", AT_REMOVEDIR) == 0;
        if (!lettered) ::unlinkat(levels.back(), part.c_str(), AT_REMOVEDIR);
    }
    ::close(levels.back());
}

TEST(DataFolderLock, WhatTheProgramMakesIsThePlayersAloneAndWhatExistsKeepsItsMode) {
    Lab lab;
    {
        // A data folder the program makes, where the user's umask would let everybody in.
        const std::string made = lab.temp.Path("new/data");
        Child program;
        lab.StartProgram(program, made, {}, Options::Umask(0));
        ASSERT_TRUE(WaitUntilServing(lab, program, made)) << program.Err();
        EXPECT_TRUE(program.Terminate()) << program.Err();
        EXPECT_EQ(ModeOf(lab.temp.Path("new")), 0700u);
        EXPECT_EQ(ModeOf(made), 0700u);
        EXPECT_EQ(ModeOf(made + "/Cardwright.lock"), 0644u);
    }
    {
        // Files made where the umask would close them further, and files that already exist.
        ASSERT_EQ(::chmod(lab.data.c_str(), 0751), 0);
        const std::string settings = lab.data + "/Cardwrt2.ini";
        ASSERT_EQ(::chmod(settings.c_str(), 0640), 0);
        Child program;
        lab.StartProgram(program, lab.data, {"--game", "5"}, Options::Umask(077));
        ASSERT_TRUE(WaitUntilServing(lab, program, lab.data)) << program.Err();
        EXPECT_TRUE(program.Terminate()) << program.Err();
        EXPECT_NE(test::ReadBytes(settings).value_or(Settings), Settings);
        EXPECT_EQ(ModeOf(lab.data), 0751u);
        EXPECT_EQ(ModeOf(settings), 0640u);
        EXPECT_EQ(ModeOf(lab.data + "/P1G5.cwg"), 0600u);
        EXPECT_EQ(ModeOf(lab.data + "/Cardwright.lock"), 0644u);
        EXPECT_FALSE(fs::exists(lab.SocketPath(lab.data)));
    }
}

}  // namespace
