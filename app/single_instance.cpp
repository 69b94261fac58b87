#include "app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "core/text_mark.h"

namespace cw {

namespace {

// How long a start waits for the holder to listen, and then for its answer.
constexpr long long AnswerWaitMs = 2000;
// A connection that has sent no whole line by then is dropped, so none can pin the holder.
constexpr int RequestWaitMs = 5000;
constexpr size_t MaxRequest = 1024;

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The effective user of a process, or -1 when it cannot be seen (gone, or in another pid
// namespace).
long long UserOf(pid_t pid) {
    if (pid <= 0) return -1;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Uid:", 0) != 0) continue;
        std::istringstream fields(line.substr(4));
        long long real = -1, effective = -1;
        fields >> real >> effective;
        return effective;
    }
    return -1;
}

bool PeerIsUs(int fd) {
    ucred cred{};
    socklen_t size = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::geteuid();
}

bool Address(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

std::string Why(int error) {
    return std::strerror(error);
}

// Empty when the folder is this user's alone to write to: whoever else could write there could
// stand in for the program or listen in on it.
// Why this user may not trust the folder for a socket; an empty phrase when it may.
Phrase Untrusted(const std::string& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return Verbatim(Why(errno));
    if (!S_ISDIR(info.st_mode)) return Marked("Message", CW_TEXT("Message", "it is not a folder"));
    if (info.st_uid != ::geteuid())
        return Marked("Message", CW_TEXT("Message", "it belongs to another user"));
    if ((info.st_mode & 022) != 0)
        return Marked("Message", CW_TEXT("Message", "others may write to it"));
    return {};
}

// The socket the holder named in the lock file, when it is one for this data folder in a folder
// this user may trust; empty otherwise.
std::string ToldSocket(int lockFd, const std::string& name) {
    char buffer[4096];
    ssize_t n = ::pread(lockFd, buffer, sizeof buffer, 0);
    if (n <= 0) return "";
    std::string told(buffer, static_cast<size_t>(n));
    size_t end = told.find('\n');
    if (end == std::string::npos) return "";
    told.resize(end);
    const std::string tail = "/" + name;
    if (told.size() <= tail.size() || told[0] != '/' ||
        told.compare(told.size() - tail.size(), tail.size(), tail) != 0)
        return "";
    return Untrusted(told.substr(0, told.size() - tail.size())).text.empty() ? told : "";
}

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), folder_(QFile::encodeName(dataFolder).toStdString()) {}

SingleInstance::~SingleInstance() {
    delete notifier_;
    if (listenFd_ >= 0) ::close(listenFd_);
    // Still under the lock, so no later holder's socket can be the one removed.
    if (!socketPath_.empty()) ::unlink(socketPath_.c_str());
    if (lockFd_ >= 0) ::close(lockFd_);
}

std::string SingleInstance::SocketName(unsigned long long device, unsigned long long inode) {
    char name[64];
    std::snprintf(name, sizeof name, "cardwright-%llx-%llx", device, inode);
    return name;
}

std::string SingleInstance::SocketFolder(Phrase& why) {
    why = {};
    std::string folder;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        folder = runtime;
    } else {
        const char* temp = std::getenv("TMPDIR");
        folder = std::string(temp != nullptr && temp[0] == '/' ? temp : "/tmp") + "/cardwright-" +
                 std::to_string(::geteuid());
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            why = Marked("Message",
                         CW_TEXT("Message", "Cardwright cannot make %1 for its socket: %2."),
                         {Verbatim(folder), Verbatim(Why(errno))});
            return "";
        }
    }
    Phrase reason = Untrusted(folder);
    if (reason.text.empty()) return folder;
    why = Marked("Message", CW_TEXT("Message", "Cardwright will not use %1 for its socket: %2."),
                 {Verbatim(folder), std::move(reason)});
    return "";
}

SingleInstance::Outcome SingleInstance::Start(const QString& requestText) {
    const std::string request = requestText.toStdString() + "\n";
    struct stat folder {};
    if (::stat(folder_.c_str(), &folder) != 0) {
        if (errno == ENAMETOOLONG) {
            message_ =
                CW_TEXT("Message", "Cardwright cannot use this folder: its name is too long.");
            return Outcome::NameTooLong;
        }
        warnings_ += "Cardwright runs without a lock on this folder: " + Why(errno) + ".\n";
        return Outcome::First;
    }
    const std::string name = SocketName(folder.st_dev, folder.st_ino);
    const std::string lockPath = folder_ + "/Cardwright.lock";
    const long long listenBy = NowMs() + AnswerWaitMs;
    long long answerBy = 0;
    bool refused = false;
    for (;;) {
        int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0 && errno == ENOENT) {
            // Nothing private is in it: another user's start must be able to read it to learn
            // that the folder is taken.
            fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
            if (fd >= 0) ::fchmod(fd, 0644);
            if (fd < 0 && errno == EEXIST) continue;
        }
        const int openError = fd < 0 ? errno : 0;
        if (openError == ENAMETOOLONG) {
            message_ =
                CW_TEXT("Message", "Cardwright cannot use this folder: its name is too long.");
            return Outcome::NameTooLong;
        }
        bool writable = fd >= 0;
        // Read access is enough to ask who holds it (a read-only mount, another user's file).
        if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            if (errno == EACCES || errno == EPERM) {
                message_ = CW_TEXT(
                    "Message", "Cardwright cannot use this folder: it belongs to another user.");
                return Outcome::NotOurs;
            }
            warnings_ += "Cardwright runs without a lock on this folder: " + Why(openError) + ".\n";
            return Outcome::First;
        }
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (writable && ::fcntl(fd, F_SETLK, &lock) == 0) {
            // A file put in its place between the open and the lock would be the one the next
            // start locks: only the file still at the path counts.
            struct stat held {};
            struct stat atPath {};
            if (::fstat(fd, &held) != 0 || ::stat(lockPath.c_str(), &atPath) != 0 ||
                held.st_ino != atPath.st_ino || held.st_dev != atPath.st_dev) {
                ::close(fd);
                continue;
            }
            lockFd_ = fd;
            Phrase why;
            const std::string socketFolder = SocketFolder(why);
            if (socketFolder.empty())
                warnings_ += English(why) + "\n";
            else
                Listen(socketFolder, name);
            return Outcome::First;
        }
        const int lockError = writable ? errno : openError;
        lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const bool asked = ::fcntl(fd, F_GETLK, &lock) == 0;
        const std::string told = ToldSocket(fd, name);
        ::close(fd);
        const bool contended = writable && (lockError == EAGAIN || lockError == EACCES);
        if (!asked || lock.l_type == F_UNLCK) {
            // Given up between the two calls: try again.
            if (asked && contended) continue;
            warnings_ +=
                "Cardwright runs without a lock on this folder: " + Why(asked ? lockError : errno) +
                ".\n";
            return Outcome::First;
        }
        const long long holder = UserOf(lock.l_pid);
        if (holder >= 0 && holder != static_cast<long long>(::geteuid())) {
            message_ = CW_TEXT("Message",
                               "Cardwright is already running on this folder for another user.");
            return Outcome::OtherUser;
        }
        Phrase why;
        const std::string socketFolder = SocketFolder(why);
        // A start from another session (without XDG_RUNTIME_DIR, say) still meets the holder.
        const std::string socket = !told.empty()          ? told
                                   : socketFolder.empty() ? ""
                                                          : socketFolder + "/" + name;
        if (socket.empty()) {
            messagePhrase_ = why;
            return Outcome::NoMeetingPlace;
        }
        switch (HandOver(socket, request, answerBy)) {
            case Handed::Answered:
                return Outcome::HandedOver;
            case Handed::Silent:
                break;
            case Handed::Refused:
                if (!refused)
                    warnings_ += "Cardwright refused a socket of another user at " + socket + ".\n";
                refused = true;
                [[fallthrough]];
            case Handed::NotListening:
                // The holder has the lock but does not listen yet, or has just closed.
                if (NowMs() < (answerBy != 0 ? answerBy : listenBy)) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                break;
        }
        message_ =
            CW_TEXT("Message", "Cardwright is already running on this folder and does not answer.");
        return Outcome::NoAnswer;
    }
}

SingleInstance::Handed SingleInstance::HandOver(const std::string& path, const std::string& request,
                                                long long& answerBy) {
    sockaddr_un address;
    if (!Address(path, address)) return Handed::Silent;
    // Non-blocking, so that a stopped holder's full queue cannot hold the connect.
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return Handed::Silent;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return Handed::NotListening;
    if (!PeerIsUs(fd)) return Handed::Refused;
    if (answerBy == 0) answerBy = NowMs() + AnswerWaitMs;
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(request.size()))
        return Handed::NotListening;
    std::string answer;
    for (;;) {
        const long long left = answerBy - NowMs();
        if (left <= 0) return Handed::Silent;
        pollfd wait{fd, POLLIN, 0};
        int ready = ::poll(&wait, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return Handed::Silent;
        char buffer[256];
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // Closed without a word: a holder on its way out. The next round finds its successor.
        if (n <= 0) return Handed::NotListening;
        answer.append(buffer, static_cast<size_t>(n));
        size_t end = answer.find('\n');
        if (end != std::string::npos) {
            answer_ = QString::fromUtf8(answer.data(), static_cast<qsizetype>(end)).trimmed();
            return Handed::Answered;
        }
        if (answer.size() > MaxRequest) return Handed::Silent;
    }
}

void SingleInstance::Listen(const std::string& socketFolder, const std::string& name) {
    const std::string path = socketFolder + "/" + name;
    sockaddr_un address;
    if (!Address(path, address)) {
        warnings_ += "Cardwright cannot listen at " + path + ": its name is too long.\n";
        return;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        warnings_ += "Cardwright cannot listen for later starts: " + Why(errno) + ".\n";
        return;
    }
    // Left by a holder of this folder that was killed: ours now that we hold the lock.
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        warnings_ += "Cardwright cannot listen at " + path + ": " + Why(errno) + ".\n";
        ::close(fd);
        return;
    }
    listenFd_ = fd;
    socketPath_ = path;
    // For starts whose environment puts the socket elsewhere. Nothing private: the socket's
    // folder lets nobody else in.
    const std::string told = path + "\n";
    if (::ftruncate(lockFd_, 0) != 0 ||
        ::pwrite(lockFd_, told.data(), told.size(), 0) != static_cast<ssize_t>(told.size()))
        warnings_ += "Cardwright cannot name its socket in the lock file: " + Why(errno) + ".\n";
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Accept(); });
}

void SingleInstance::Accept() {
    for (;;) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        if (!PeerIsUs(fd)) {
            ::close(fd);
            continue;
        }
        Serve(fd);
    }
}

void SingleInstance::Serve(int fd) {
    // Owns the connection; gone with its fd when the answer is sent, the peer leaves, or time
    // is up, whichever comes first (the answer may wait in a nested event loop meanwhile).
    struct State {
        int fd;
        bool done = false;
        std::string buffer;
    };
    auto state = std::make_shared<State>(State{fd, false, {}});
    auto* connection = new QObject(this);
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, connection);
    auto finish = [connection, notifier, state] {
        if (state->done) return;
        state->done = true;
        notifier->setEnabled(false);
        ::close(state->fd);
        connection->deleteLater();
    };
    QTimer::singleShot(RequestWaitMs, connection, finish);
    connect(notifier, &QSocketNotifier::activated, connection, [this, notifier, state, finish] {
        char chunk[256];
        ssize_t n = ::recv(state->fd, chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (n <= 0) return finish();
        state->buffer.append(chunk, static_cast<size_t>(n));
        size_t end = state->buffer.find('\n');
        if (end == std::string::npos) {
            if (state->buffer.size() > MaxRequest) finish();
            return;
        }
        notifier->setEnabled(false);
        QString request =
            QString::fromUtf8(state->buffer.data(), static_cast<qsizetype>(end)).trimmed();
        QString reply = "ok";
        emit requested(request, &reply);
        if (state->done) return;
        const std::string line = reply.toStdString() + "\n";
        ::send(state->fd, line.data(), line.size(), MSG_NOSIGNAL);
        finish();
    });
}

}  // namespace cw
