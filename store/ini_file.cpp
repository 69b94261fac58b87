#include "store/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cw::ini {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

struct LineSpan {
    size_t start = 0;
    size_t end = 0;   // before the terminator
    size_t next = 0;  // start of the following line
};

LineSpan LineAt(std::string_view text, size_t pos) {
    LineSpan span;
    span.start = pos;
    const void* found = std::memchr(text.data() + pos, '\n', text.size() - pos);
    size_t lineEnd =
        found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : text.size();
    span.next = found ? lineEnd + 1 : text.size();
    span.end = lineEnd;
    if (span.end > pos && text[span.end - 1] == '\r') --span.end;
    return span;
}

size_t BodyStart(std::string_view text) {
    return text.substr(0, ByteOrderMark.size()) == ByteOrderMark ? ByteOrderMark.size() : 0;
}

std::string_view Slice(std::string_view text, const LineSpan& span) {
    return text.substr(span.start, span.end - span.start);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

ParsedLine ParseLine(std::string_view line) {
    ParsedLine parsed;
    std::string_view body = TrimBlanks(line);
    if (body.empty()) return parsed;
    if (body.front() == ';') {
        parsed.kind = LineKind::Comment;
        return parsed;
    }
    if (body.front() == '[') {
        parsed.kind = LineKind::Section;
        std::string_view inner = body.substr(1);
        parsed.name = TrimBlanks(inner.substr(0, inner.find(']')));
        return parsed;
    }
    size_t equals = body.find('=');
    if (equals == std::string_view::npos) {
        parsed.kind = LineKind::Other;
        return parsed;
    }
    parsed.kind = LineKind::Key;
    parsed.name = TrimBlanks(body.substr(0, equals));
    std::string_view value = TrimBlanks(body.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    parsed.value = value;
    return parsed;
}

bool CanHold(std::string_view section, std::string_view key, std::string_view value) {
    if (HasLineBreak(section) || HasLineBreak(key)) return false;
    // A CR inside a value reads back as it is; only one before the line end would be taken for
    // part of it.
    if (value.find('\n') != std::string_view::npos || (!value.empty() && value.back() == '\r'))
        return false;
    if (section.empty() || TrimBlanks(section) != section) return false;
    if (section.find(']') != std::string_view::npos) return false;
    if (key.empty() || TrimBlanks(key) != key) return false;
    if (key.find('=') != std::string_view::npos) return false;
    return key.front() != '[' && key.front() != ';';
}

std::optional<std::string> RemoveKeyLinesIf(
    std::string_view text, const std::function<bool(std::string_view keyName)>& drop) {
    std::string out;
    out.reserve(text.size());
    size_t body = BodyStart(text);
    out.append(text.substr(0, body));
    bool removed = false;
    for (size_t pos = body; pos < text.size();) {
        LineSpan span = LineAt(text, pos);
        pos = span.next;
        ParsedLine parsed = ParseLine(Slice(text, span));
        if (parsed.kind == LineKind::Key && drop(parsed.name)) {
            removed = true;
            continue;
        }
        out.append(text.substr(span.start, span.next - span.start));
    }
    if (!removed) return std::nullopt;
    return out;
}

namespace {

FileStamp StampFrom(const struct stat& info) {
    FileStamp stamp;
    stamp.device = static_cast<unsigned long long>(info.st_dev);
    stamp.inode = static_cast<unsigned long long>(info.st_ino);
    stamp.size = static_cast<long long>(info.st_size);
    stamp.modifiedSeconds = static_cast<long long>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
    return stamp;
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return StampFrom(info);
}

ReadStatus ReadFileText(const std::string& path, std::string& text, FileStamp* stamp) {
    text.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat info {};
    size_t expected = 0;
    if (::fstat(fd, &info) == 0) {
        if (info.st_size > 0) expected = static_cast<size_t>(info.st_size);
        if (stamp) *stamp = StampFrom(info);
    }
    // Read straight into the text; a file that grows meanwhile is read to its end all the same.
    text.resize(expected + 1);
    size_t have = 0;
    for (;;) {
        if (have == text.size()) text.resize(text.size() * 2);
        ssize_t got = ::read(fd, text.data() + have, text.size() - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            text.clear();
            errno = error;
            return ReadStatus::Failed;
        }
        if (got == 0) break;
        have += static_cast<size_t>(got);
    }
    text.resize(have);
    ::close(fd);
    return ReadStatus::Ok;
}

std::string UniqueTempPath(const std::string& path) {
    static std::atomic<unsigned long> count{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
}

long TempFileWriter(std::string_view fileName, std::string_view base) {
    constexpr std::string_view Marker = ".tmp-";
    if (fileName.size() <= base.size() + Marker.size() || fileName.substr(0, base.size()) != base ||
        fileName.substr(base.size(), Marker.size()) != Marker)
        return 0;
    std::string_view rest = fileName.substr(base.size() + Marker.size());
    auto digits = [](std::string_view part) {
        return !part.empty() && part.size() <= 9 &&
               part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    std::string_view pid = rest.substr(0, rest.find('-'));
    if (!digits(pid)) return 0;
    if (pid.size() < rest.size() && !digits(rest.substr(pid.size() + 1))) return 0;
    return std::stol(std::string(pid));
}

bool ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view content,
                 FileStamp* stamp) {
    // A file its owner protected stays as it is, even where the folder would let it be replaced.
    if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) return false;
    // The player's names and games are nobody else's business, unless the file being replaced
    // was already shared: that one keeps its mode.
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    int error = 0;
    auto fail = [&error](bool ok) {
        if (!ok && error == 0) error = errno != 0 ? errno : EIO;
        return ok;
    };
    struct stat written {};
    bool ok = fail(WriteAll(fd, content)) && fail(::fsync(fd) == 0) &&
              fail(!stamp || ::fstat(fd, &written) == 0);
    ok = fail(::close(fd) == 0) && ok;
    if (ok) ok = fail(std::rename(tempPath.c_str(), path.c_str()) == 0);
    if (!ok) {
        ::unlink(tempPath.c_str());
        errno = error;
        return false;
    }
    if (stamp) *stamp = StampFrom(written);
    // Without this the rename itself may not survive a power cut.
    std::string folder = FolderOf(path);
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace cw::ini
