#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

class SettingsFile;

// A value the saved-game file cannot hold is kept in the settings file as "value,checksum",
// the checksum being that of the saved-game file it belongs to; a value whose checksum no
// longer matches the file (the file was replaced, restored from elsewhere, or is gone) is
// not read back.
std::string SavedGameValueText(long long value, uint32_t fileChecksum);
std::optional<long long> ParseSavedGameValue(std::string_view text, uint32_t fileChecksum);

// The checksum of the file at path as it is once the writes already handed to the settings
// file's writer are made; nullopt when it cannot be read.
std::optional<uint32_t> FileChecksum(const SettingsFile& settings, const std::string& path);

// Writes the value of key (player name + suffix) in section, tied to the file at savedGamePath;
// nothing is written when the file cannot be read. False only when the write failed.
bool WriteSavedGameValue(SettingsFile& settings, const std::string& section, const std::string& key,
                         long long value, const std::string& savedGamePath);
std::optional<long long> ReadSavedGameValue(const SettingsFile& settings,
                                            const std::string& section, const std::string& key,
                                            const std::string& savedGamePath);

}  // namespace cw
