#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Reading and editing INI text the way the Windows private-profile functions treat it, so that a
// settings file moved between the two reads the same. Untouched lines keep their bytes; lines we
// write end in CR LF.
namespace cw::ini {

enum class LineKind { Blank, Comment, Section, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    // The section name or the key name, trimmed.
    std::string_view name;
    // The key's value, trimmed and without a matching pair of surrounding quotes.
    std::string_view value;
};

// One line without its terminator ("\n" or "\r\n").
ParsedLine ParseLine(std::string_view line);

std::string_view TrimBlanks(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);

// Whether the names and the value can be written without changing the file's structure or
// reading back under another name: no line breaks in a name, no LF and no last CR in the value,
// no "=" and no leading "[" or ";" in a key, no "]" in a section, no blanks around a name.
bool CanHold(std::string_view section, std::string_view key, std::string_view value);

// The text without every key line, in any section, whose name drop accepts; nullopt when no
// line is left out.
std::optional<std::string> RemoveKeyLinesIf(
    std::string_view text, const std::function<bool(std::string_view keyName)>& drop);

enum class ReadStatus { Ok, Missing, Failed };

// What tells one version of a file from another without reading it.
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = -1;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// Missing when the file or its folder does not exist; Failed when it exists but cannot be read.
// stamp, when given, receives the stamp of the file that was read.
ReadStatus ReadFileText(const std::string& path, std::string& text, FileStamp* stamp = nullptr);
// The file's stamp now, or nullopt with errno set when it cannot be had.
std::optional<FileStamp> StampOf(const std::string& path);

// A name beside path for one write's temporary file: path + ".tmp-" + process id + "-" + a count
// of this process's temporary files, so that no two writes, in this process or another, share one.
std::string UniqueTempPath(const std::string& path);

// The id of the process that wrote a temporary file named by UniqueTempPath (or by the older
// path + ".tmp-" + process id), or 0 when the name is not such a name for base.
long TempFileWriter(std::string_view fileName, std::string_view base);

// Writes content to tempPath, flushes it to the disk and renames it over path, so that path
// holds either its old or its new content. A file the effective user may not write is not
// replaced. On failure the temporary file is removed and errno tells why. stamp, when given,
// receives the stamp of the new file.
bool ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view content,
                 FileStamp* stamp = nullptr);

// The folder part of a path, "" when it has none.
std::string FolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);

}  // namespace cw::ini
