#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/phrase.h"
#include "store/ini_document.h"
#include "store/ini_file.h"

namespace cw {

class FileWriter;
class Host;

// The settings file "Cardwrt2.ini". Every read sees the file as it is on the disk plus the
// writes asked for here: the file is held in memory and read again whenever its stamp (size,
// modification time, inode) is no longer the one it had after our last read or write. Every
// write replaces the file atomically. Names of sections and keys match without regard to case.
class SettingsFile {
public:
    // host receives the "Ini File error" message and the request to end the program; it may be
    // null where nothing is written.
    SettingsFile(std::string path, Host* host);
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const std::string& Path() const { return path_; }

    // From then on every replacement of the file, and of the saved games beside it, is handed to
    // writer instead of being made here; a failure is then reported by the writer.
    void UseWriter(FileWriter* writer) { writer_ = writer; }
    FileWriter* Writer() const { return writer_; }
    // The writer's report of a failed write of path (this file or a saved game): "Ini File
    // error" with the reason, then the program ends.
    void ReportFailedWrite(const std::string& path, int error);

    // The stored value cut to 99 characters, or defaultValue without its trailing blanks when the
    // file, section or key is missing.
    std::string ReadSetting(const std::string& section, const std::string& key,
                            const std::string& defaultValue) const;
    // Stores the value without blanks around it and replaces the file atomically. On failure shows
    // "Ini File error", asks the host to end the program and returns false; the file keeps its
    // previous content.
    bool WriteSetting(const std::string& section, const std::string& key, const std::string& value);
    // Several keys of one section in one atomic replacement, with the result of writing them one
    // after another; a failure is handled as in WriteSetting and writes none of them.
    bool WriteSettings(const std::string& section,
                       const std::vector<std::pair<std::string, std::string>>& entries);
    // Removes one key; the result is not reported.
    void DeleteSettingKey(const std::string& section, const std::string& key);

    // Numbers by the reading rule: the leading decimal number of the text, 0 when there is none,
    // rounded and kept inside the type's range.
    int16_t ReadInt16(const std::string& section, const std::string& key, int defaultValue) const;
    int32_t ReadInt32(const std::string& section, const std::string& key,
                      int32_t defaultValue) const;
    bool WriteInt(const std::string& section, const std::string& key, long long value);
    // Flags are written as "-1" and "0".
    bool WriteFlag(const std::string& section, const std::string& key, bool value) {
        return WriteInt(section, key, value ? -1 : 0);
    }

    // Leaves out every key line, in any section, whose trimmed name drop accepts, writing the
    // new content through tempName in the settings file's folder and renaming it over the file.
    // A failure is reported like a failed WriteSetting.
    bool RemoveKeyLines(const std::function<bool(std::string_view keyName)>& drop,
                        const std::string& tempName);

    // Between these the accesses form one step: the file is compared with the disk once, and
    // the writes reach it in one replacement when the outermost batch ends. The end's result is
    // that of the replacement (true when there was nothing to write).
    void BeginBatch();
    bool EndBatch();

    // Every key line of the first section of that name, in order, with its trimmed name and value.
    void ForEachKey(
        const std::string& section,
        const std::function<void(std::string_view name, std::string_view value)>& visit) const;

private:
    // Brings the model in step with the disk, unless inside a batch where that was done.
    void Refresh() const;
    void Know(const ini::FileStamp& stamp, size_t contentHash) const;
    // Takes in the stamps our handed-over writes left; true while some are still to be made,
    // when the model is ahead of the disk.
    bool CatchUpWithWriter() const;
    // Replaces the file with content, here or through the writer; false with errno on failure.
    bool Store(std::string content, const std::string& tempPath);
    std::string Serialized() const;
    bool Flush();
    // error is an errno value, or 0 with the reason in reason.
    bool ReportWriteFailure(int error, const Phrase& reason = {});
    bool ReportUnreadable();

    std::string path_;
    Host* host_;
    mutable ini::Document doc_;
    mutable ini::ReadStatus status_ = ini::ReadStatus::Missing;
    mutable bool loaded_ = false;
    mutable ini::FileStamp stamp_;
    // A change within the same tick of the file system's clock as the stamp keeps the stamp,
    // so while the stamp is that recent the content is compared too.
    mutable bool racy_ = false;
    mutable size_t knownHash_ = 0;
    mutable bool batchChecked_ = false;
    mutable int readError_ = 0;
    FileWriter* writer_ = nullptr;
    mutable uint64_t writerSerial_ = 0;
    int batchDepth_ = 0;
    bool pending_ = false;
};

// A batch for the life of a scope.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsFile& settings) : settings_(settings) { settings_.BeginBatch(); }
    ~SettingsBatch() {
        if (!ended_) settings_.EndBatch();
    }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
    bool End() {
        ended_ = true;
        return settings_.EndBatch();
    }

private:
    SettingsFile& settings_;
    bool ended_ = false;
};

// The line under "Ini File error": the file and why it could not be written, from an errno
// value, or from reason when error is 0.
std::string WriteFailureDetail(const std::string& path, int error, const std::string& reason = "");
// The same as a phrase, so that the window can say it in the player's language.
Phrase WriteFailurePhrase(const std::string& path, int error, const Phrase& reason = {});

// The number-reading rule applied to one text.
int16_t ToInt16(const std::string& text);
int32_t ToInt32(const std::string& text);
// Without rounding to a narrower type: for counts that must not wrap.
long long ToWideInt(const std::string& text);

// The temporary file through which a player's keys are removed; it keeps this one name.
inline constexpr std::string_view PlayerKeysTempName = "Tempini.ini";

// Removes what interrupted writes left in the data folder: temporary files of the settings file
// and of saved games whose writing process has ended, and a "Tempini.ini" older than a minute.
// Anything that cannot be removed stays; nothing here stops a start.
void RemoveLeftoverTempFiles(const std::string& folder);

// Joins a folder and a file name with one "/" between them.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace cw
