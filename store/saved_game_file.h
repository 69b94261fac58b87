#pragma once

#include <string>

namespace cw {

class SettingsFile;

// Largest saved-game file read; a real one stays far below (two full logs are about 40 MB).
constexpr long long MaxSavedGameBytes = 64LL * 1024 * 1024;

// What the writer still has to do to a saved-game file: None when the disk shows it as it will be.
enum class PendingFile { None, Content, Removed };
PendingFile PendingSavedFile(const SettingsFile& settings, const std::string& path,
                             std::string& content);

// The saved-game file at path as it is once the writes already handed to the settings file's
// writer are made; false when it is missing, to be removed, unreadable or too large.
bool ReadSavedFile(const SettingsFile& settings, const std::string& path, std::string& text);

}  // namespace cw
