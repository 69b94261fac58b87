/*
 * Keeps an ini settings file as a model in memory and brings it up to date with the disk before it
 * is used. Reads and writes pass through Refresh, which compares file stamps and parses the text
 * again only when it may have changed. A change goes into the model first, and then the whole file
 * is replaced, either at once or through a FileWriter that finishes later. Between BeginBatch and
 * EndBatch, changes to keys gather into one replacement. The free functions turn stored text into
 * numbers, phrase write failures and clear away leftover temporary files.
 */
#include "store/settings.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "core/host.h"
#include "core/phrase.h"
#include "store/file_writer.h"
#include "store/ini_file.h"

namespace cw {

namespace {

// Longer than a tick of any file system clock: a stamp younger than this may not show a change.
constexpr long long RacyWindowNs = 50'000'000;

// The reader hands back at most this many characters, as a 100-character buffer would.
constexpr size_t MaxValueLength = 99;

// Cuts to the limit without splitting a UTF-8 character, so a cut name stays valid text.
std::string CutValue(std::string_view value) {
    if (value.size() <= MaxValueLength) return std::string(value);
    // The byte at the cut is the first one dropped. If it continues a character, the cut moves
    // back to that character's lead byte: 98 ASCII letters and a two-byte letter make 100 bytes,
    // byte 99 is a continuation, and 98 bytes are kept.
    size_t cut = MaxValueLength;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    return std::string(value.substr(0, cut));
}

bool IsNumberBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading decimal number rounded half to even. Digits beyond the limit only make the number
// larger, which clamping then treats the same, so nothing overflows.
long long LeadingNumber(std::string_view text) {
    // A digit is taken only while the number is below 10^15, so it stays below 10^16, and neither
    // the rounding step nor the sign can overflow. Up to sixteen digits come through exactly.
    constexpr long long Limit = 1'000'000'000'000'000LL;
    size_t i = 0;
    while (i < text.size() && IsNumberBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long whole = 0;
    bool anyDigit = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        anyDigit = true;
        if (whole < Limit) whole = whole * 10 + (text[i] - '0');
    }
    bool roundUp = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (i < text.size() && IsDigit(text[i])) {
            anyDigit = true;
            char first = text[i++];
            bool restNonZero = false;
            for (; i < text.size() && IsDigit(text[i]); ++i) restNonZero |= text[i] != '0';
            // Only an exact half looks at the parity of the whole part: 2.5 gives 2, 3.5 gives 4,
            // but 2.51 gives 3. The sign is applied afterwards, so -2.5 gives -2.
            if (first > '5' || (first == '5' && restNonZero))
                roundUp = true;
            else if (first == '5')
                roundUp = (whole % 2) != 0;
        }
    }
    // Text without a number, such as an empty value or "-", counts as 0 and not as an error.
    if (!anyDigit) return 0;
    if (roundUp) ++whole;
    return negative ? -whole : whole;
}

// The comparison is made in long long, before the cast, so 40000 becomes 32767 as an int16_t
// instead of wrapping to a negative number.
template <typename T>
T Clamped(long long value) {
    if (value < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (value > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

std::string TempNameFor(const std::string& path) {
    return ini::UniqueTempPath(path);
}

bool ProcessGone(long pid) {
    // Signal 0 sends nothing and only asks whether the process exists. Failure with EPERM means it
    // does, under another user, so only ESRCH counts as gone. Zero and negative ids would address
    // process groups.
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The files whose temporary copies we write: the settings file and the saved games.
bool IsTempOfOurs(const std::string& name, long& writer) {
    writer = ini::TempFileWriter(name, "Cardwrt2.ini");
    if (writer != 0) return true;
    size_t cut = name.find(".cwg.tmp-");
    if (cut == std::string::npos || name.size() < 2 || name[0] != 'P') return false;
    // The base keeps its ".cwg", which is 4 characters. For "P1G12.cwg.tmp-" and a suffix, cut is
    // 5, the base is "P1G12.cwg" and g is 2, so "1" and then 9 - 2 - 5 = 2 characters, "12", must
    // be digits. The ending has no capital G, so that length cannot go below zero.
    std::string_view base(name.data(), cut + 4);
    size_t g = base.find('G');
    auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (g == std::string_view::npos || !digits(base.substr(1, g - 1)) ||
        !digits(base.substr(g + 1, base.size() - g - 5)))
        return false;
    writer = ini::TempFileWriter(name, base);
    return writer != 0;
}

// A player deletion that was cut short leaves it; one still being written is younger.
bool OlderThanAMinute(const std::string& path) {
    struct stat info {};
    // lstat looks at a link itself, so a link is never taken for a leftover, and neither is a file
    // whose state cannot be read.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return std::time(nullptr) - info.st_mtime > 60;
}

}  // namespace

SettingsFile::SettingsFile(std::string path, Host* host) : path_(std::move(path)), host_(host) {}

// Records which file state the model matches. Call it only when the model holds the content that
// belongs to this stamp, because Refresh then trusts the stamp instead of reading.
void SettingsFile::Know(const ini::FileStamp& stamp, size_t contentHash) const {
    stamp_ = stamp;
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    long long ageNs = (static_cast<long long>(now.tv_sec) - stamp.modifiedSeconds) * 1000000000LL +
                      (static_cast<long long>(now.tv_nsec) - stamp.modifiedNanoseconds);
    // A second change within the same clock tick could leave the stamp as it is. While this is
    // set, Refresh reads the file even if the stamp matches, and compares hashes. A stamp in the
    // future gives a negative age and counts as recent too.
    racy_ = ageNs < RacyWindowNs;
    // Only a recent stamp needs the content to compare with.
    knownHash_ = racy_ ? contentHash : 0;
}

// True tells Refresh to use the model as it is: a replacement is still waiting, so the disk is
// behind, and reading it would drop changes the model already has.
bool SettingsFile::CatchUpWithWriter() const {
    if (!writer_) return false;
    bool waiting = false;
    FileWriter::Written last = writer_->LastWritten(path_, waiting);
    if (waiting && loaded_) return true;
    if (last.serial > writerSerial_) {
        // The serial moves on even when no model is loaded. Otherwise this older stamp could later
        // be attached to content read from the disk in the meantime.
        writerSerial_ = last.serial;
        // The model already holds what was written; only its stamp was not known.
        if (loaded_) {
            Know(last.stamp, last.contentHash);
            status_ = ini::ReadStatus::Ok;
        }
    }
    return false;
}

std::string SettingsFile::Serialized() const {
    std::string out = writer_ ? writer_->SpareBuffer() : std::string();
    doc_.SerializeInto(out);
    return out;
}

// With a writer, true means only that the request was accepted, and the new stamp arrives later
// through CatchUpWithWriter. Without one, the file has been replaced on return and its stamp is
// known. Callers read errno after a failure, so nothing may come between that could change it.
bool SettingsFile::Store(std::string content, const std::string& tempPath) {
    if (writer_) {
        errno = 0;
        // A refused request follows a failure that the writer reports itself.
        return writer_->Replace(path_, std::move(content), tempPath);
    }
    ini::FileStamp written;
    if (!ini::ReplaceFile(path_, tempPath.empty() ? TempNameFor(path_) : tempPath, content,
                          &written))
        return false;
    Know(written, std::hash<std::string_view>{}(content));
    return true;
}

void SettingsFile::Refresh() const {
    // Within a batch only the first access looks at the disk. A later look could reload the file
    // over changes that are not written yet.
    if (loaded_ && batchDepth_ > 0 && batchChecked_) return;
    batchChecked_ = batchDepth_ > 0;
    if (CatchUpWithWriter()) return;
    std::optional<ini::FileStamp> now = ini::StampOf(path_);
    // A missing file is a normal state with an empty model, and a later write creates it. Any
    // other failure to get a stamp ends as Failed below, which blocks writing.
    if (!now && (errno == ENOENT || errno == ENOTDIR)) {
        if (!loaded_ || status_ != ini::ReadStatus::Missing) doc_.Load("");
        status_ = ini::ReadStatus::Missing;
        loaded_ = true;
        return;
    }
    bool known = now && loaded_ && status_ == ini::ReadStatus::Ok && *now == stamp_;
    if (known && !racy_) return;
    std::string text;
    ini::FileStamp read;
    // When the stamp already failed, the read is skipped and this errno is the reason kept for
    // ReportUnreadable.
    readError_ = now ? 0 : errno;
    status_ = now ? ini::ReadFileText(path_, text, &read) : ini::ReadStatus::Failed;
    if (status_ == ini::ReadStatus::Failed && readError_ == 0) readError_ = errno;
    // A file that cannot be read is tried again at the next access.
    loaded_ = status_ != ini::ReadStatus::Failed;
    if (status_ != ini::ReadStatus::Ok) {
        doc_.Load("");
        return;
    }
    size_t hash = std::hash<std::string_view>{}(text);
    // With the same stamp and hash the parsed model stays. Know still runs, so once the stamp is
    // old enough, later accesses need no read.
    bool same = known && hash == knownHash_;
    Know(read, hash);
    if (!same) doc_.Load(std::move(text));
}

std::string SettingsFile::ReadSetting(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) const {
    Refresh();
    if (auto value = doc_.Find(section, key)) return CutValue(*value);
    // The private-profile reader drops a default's trailing blanks, and keeps its leading ones.
    std::string_view fallback = defaultValue;
    while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t'))
        fallback.remove_suffix(1);
    return CutValue(fallback);
}

bool SettingsFile::WriteSetting(const std::string& section, const std::string& key,
                                const std::string& value) {
    return WriteSettings(section, {{key, value}});
}

bool SettingsFile::WriteSettings(const std::string& section,
                                 const std::vector<std::pair<std::string, std::string>>& entries) {
    // Every entry is checked before the first is set, so a refused one leaves none of this call's
    // values in the model.
    for (const auto& [key, value] : entries)
        if (!ini::CanHold(section, key, value)) {
            // What was asked for before the refused key stays written.
            if (pending_ && !Flush()) return false;
            //: %1 a key's name, %2 its section's name.
            return ReportWriteFailure(
                0, Marked("Message",
                          CW_TEXT("Message", "the key \"%1\" in [%2] cannot be stored in it"),
                          {Verbatim(key), Verbatim(section)}));
        }
    // The whole file is rewritten from the model, so it must first take in keys that others have
    // changed on the disk.
    Refresh();
    // A file that exists but cannot be read must not be replaced by one holding a single key.
    if (status_ == ini::ReadStatus::Failed) return ReportUnreadable();
    // Set stands before "|| changed" so that it runs for each entry; the other way round, the
    // first change would skip the rest.
    bool changed = false;
    // Blanks around a value would not read back, so they are not stored.
    for (const auto& [key, value] : entries)
        changed = doc_.Set(section, key, ini::TrimBlanks(value)) || changed;
    if (!changed) return true;
    pending_ = true;
    // In a batch, true means only that the model has changed; whether the write succeeds shows in
    // EndBatch.
    return batchDepth_ > 0 || Flush();
}

bool SettingsFile::Flush() {
    pending_ = false;
    if (Store(Serialized(), "")) {
        status_ = ini::ReadStatus::Ok;
        return true;
    }
    // Saved before anything else can change errno. The unwritten changes are given up together
    // with the model.
    int error = errno;
    // The disk keeps the old content, which the next access reads again.
    loaded_ = false;
    if (writer_) return false;
    return ReportWriteFailure(error);
}

void SettingsFile::BeginBatch() {
    if (batchDepth_++ == 0) batchChecked_ = false;
}

bool SettingsFile::EndBatch() {
    // Only the outermost call writes and reports the result. An inner call, or one without a
    // BeginBatch, returns true.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !pending_) return true;
    return Flush();
}

void SettingsFile::ForEachKey(
    const std::string& section,
    const std::function<void(std::string_view name, std::string_view value)>& visit) const {
    Refresh();
    // The visitor receives values uncut, unlike ReadSetting. It should not change settings itself,
    // since that would alter the model during the walk.
    doc_.ForEachKey(section, visit);
}

void SettingsFile::DeleteSettingKey(const std::string& section, const std::string& key) {
    Refresh();
    if (status_ != ini::ReadStatus::Ok || !doc_.Remove(section, key)) return;
    if (batchDepth_ > 0) {
        pending_ = true;
        return;
    }
    // The text stored is the whole model, so it carries earlier pending changes too.
    pending_ = false;
    if (Store(Serialized(), ""))
        status_ = ini::ReadStatus::Ok;
    else
        loaded_ = false;
}

bool SettingsFile::RemoveKeyLines(const std::function<bool(std::string_view keyName)>& drop,
                                  const std::string& tempName) {
    Refresh();
    switch (status_) {
        case ini::ReadStatus::Missing:
            return true;
        case ini::ReadStatus::Failed:
            return ReportUnreadable();
        case ini::ReadStatus::Ok:
            break;
    }
    // Works on the model's text, pending changes included, and stores it at once even inside a
    // batch.
    auto updated = ini::RemoveKeyLinesIf(doc_.Serialize(), drop);
    if (!updated) return pending_ && batchDepth_ == 0 ? Flush() : true;
    std::string tempPath = JoinPath(ini::FolderOf(path_), tempName);
    pending_ = false;
    if (!Store(*updated, tempPath)) {
        int error = errno;
        loaded_ = false;
        if (writer_) return false;
        return ReportWriteFailure(error);
    }
    // The model takes the new text only after the store succeeded, which is why Store was given a
    // copy.
    doc_.Load(std::move(*updated));
    return true;
}

int16_t SettingsFile::ReadInt16(const std::string& section, const std::string& key,
                                int defaultValue) const {
    // The default passes through text as well, so it is clamped like a stored value. It serves
    // only for an absent key: one holding "abc" gives 0.
    return ToInt16(ReadSetting(section, key, std::to_string(defaultValue)));
}

int32_t SettingsFile::ReadInt32(const std::string& section, const std::string& key,
                                int32_t defaultValue) const {
    return ToInt32(ReadSetting(section, key, std::to_string(defaultValue)));
}

bool SettingsFile::WriteInt(const std::string& section, const std::string& key, long long value) {
    return WriteSetting(section, key, std::to_string(value));
}

bool SettingsFile::ReportUnreadable() {
    //: %1 the system's reason, as it gives it.
    return ReportWriteFailure(
        0, Marked("Message", CW_TEXT("Message", "it exists but cannot be read (%1)"),
                  {Verbatim(std::strerror(readError_ != 0 ? readError_ : EIO))}));
}

void SettingsFile::ReportFailedWrite(const std::string& path, int error) {
    if (!host_) return;
    host_->ShowPhraseWithDetail(Marked("Message", CW_TEXT("Message", "Ini File error")),
                                CW_TEXT("Message", "Error"), Icon::Stop, Buttons::Ok,
                                WriteFailurePhrase(path, error));
    host_->Quit();
}

bool SettingsFile::ReportWriteFailure(int error, const Phrase& reason) {
    if (host_) {
        host_->ShowPhraseWithDetail(Marked("Message", CW_TEXT("Message", "Ini File error")),
                                    CW_TEXT("Message", "Error"), Icon::Stop, Buttons::Ok,
                                    WriteFailurePhrase(path_, error, reason));
        host_->Quit();
    }
    // The constant false lets callers report and fail in one return statement, with or without a
    // host.
    return false;
}

std::string WriteFailureDetail(const std::string& path, int error, const std::string& reason) {
    return English(WriteFailurePhrase(path, error, reason.empty() ? Phrase{} : Verbatim(reason)));
}

Phrase WriteFailurePhrase(const std::string& path, int error, const Phrase& reason) {
    // A reason that was passed in wins; the error number is consulted only without one.
    Phrase why = reason;
    if (why.text.empty()) {
        switch (error) {
            case EACCES:
            case EPERM:
            case EROFS:
                why = Marked("Message", CW_TEXT("Message",
                                                "permission denied: the file or its "
                                                "folder may not be written"));
                break;
            case ENOSPC:
            case EDQUOT:
                why = Marked("Message", CW_TEXT("Message", "the disk is full"));
                break;
            case ENOENT:
            case ENOTDIR:
                why = Marked("Message", CW_TEXT("Message", "its folder is missing"));
                break;
            default:
                why = Verbatim(std::strerror(error != 0 ? error : EIO));
        }
    }
    //: %1 the file's path, %2 why it could not be written.
    return Marked("Message", CW_TEXT("Message", "Could not write %1: %2."),
                  {Verbatim(path), std::move(why)});
}

int16_t ToInt16(const std::string& text) {
    return Clamped<int16_t>(LeadingNumber(text));
}

int32_t ToInt32(const std::string& text) {
    return Clamped<int32_t>(LeadingNumber(text));
}

long long ToWideInt(const std::string& text) {
    return LeadingNumber(text);
}

void RemoveLeftoverTempFiles(const std::string& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec) return;
    for (const auto& entry : it) {
        std::string name = entry.path().filename().string();
        std::string path = JoinPath(folder, name);
        long writer = 0;
        // Names that carry a process id are removed once that process is gone, so a running
        // program keeps its files. PlayerKeysTempName is judged by age instead.
        bool remove = name == PlayerKeysTempName
                          ? OlderThanAMinute(path)
                          : IsTempOfOurs(name, writer) && ProcessGone(writer);
        // A folder of that name is no file of ours: unlink leaves it.
        if (remove) ::unlink(path.c_str());
    }
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    // Without this case an empty folder, meaning the current one, would turn the name into a path
    // at the root.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace cw
