#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cw {

class Host;

// The settings file "Cardwrt2.ini": every access reads or rewrites the file itself, so nothing
// is cached between calls. Names of sections and keys match without regard to case.
class SettingsFile {
public:
    // host receives the "Ini File error" message and the request to end the program; it may be
    // null where nothing is written.
    SettingsFile(std::string path, Host* host);

    const std::string& Path() const { return path_; }

    // The stored value cut to 99 characters, or defaultValue when the file, section or key is
    // missing.
    std::string ReadSetting(const std::string& section, const std::string& key,
                            const std::string& defaultValue) const;
    // Replaces the file atomically. On failure shows "Ini File error", asks the host to end the
    // program and returns false; the file keeps its previous content.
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

private:
    bool ReportWriteFailure();

    std::string path_;
    Host* host_;
};

// The number-reading rule applied to one text.
int16_t ToInt16(const std::string& text);
int32_t ToInt32(const std::string& text);

// Per-player keys are the player's name directly followed by the suffix.
inline std::string PlayerKey(const std::string& player, const std::string& suffix) {
    return player + suffix;
}

// The temporary file through which a player's keys are removed; it keeps this one name.
inline constexpr std::string_view PlayerKeysTempName = "Tempini.ini";

// Removes what interrupted writes left in the data folder: temporary files of the settings file
// and of saved games whose writing process has ended, and a "Tempini.ini" older than a minute.
// Anything that cannot be removed stays; nothing here stops a start.
void RemoveLeftoverTempFiles(const std::string& folder);

// Joins a folder and a file name with one "/" between them.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace cw
