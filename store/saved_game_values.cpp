#include "store/saved_game_values.h"

#include <charconv>
#include <cstdio>

#include "store/checksum.h"
#include "store/saved_game_file.h"
#include "store/settings.h"

namespace cw {

std::string SavedGameValueText(long long value, uint32_t fileChecksum) {
    char checksum[9];
    std::snprintf(checksum, sizeof checksum, "%08x", fileChecksum);
    return std::to_string(value) + "," + checksum;
}

std::optional<long long> ParseSavedGameValue(std::string_view text, uint32_t fileChecksum) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0) return std::nullopt;
    long long value = 0;
    const char* first = text.data();
    auto [end, error] = std::from_chars(first, first + comma, value);
    if (error != std::errc() || end != first + comma) return std::nullopt;
    std::string_view rest = text.substr(comma + 1);
    uint32_t stored = 0;
    auto [crcEnd, crcError] = std::from_chars(rest.data(), rest.data() + rest.size(), stored, 16);
    if (crcError != std::errc() || crcEnd != rest.data() + rest.size() || rest.size() != 8)
        return std::nullopt;
    if (stored != fileChecksum) return std::nullopt;
    return value;
}

std::optional<uint32_t> FileChecksum(const SettingsFile& settings, const std::string& path) {
    std::string text;
    if (!ReadSavedFile(settings, path, text)) return std::nullopt;
    return Crc32(text);
}

bool WriteSavedGameValue(SettingsFile& settings, const std::string& section, const std::string& key,
                         long long value, const std::string& savedGamePath) {
    std::optional<uint32_t> checksum = FileChecksum(settings, savedGamePath);
    if (!checksum) return true;
    return settings.WriteSetting(section, key, SavedGameValueText(value, *checksum));
}

std::optional<long long> ReadSavedGameValue(const SettingsFile& settings,
                                            const std::string& section, const std::string& key,
                                            const std::string& savedGamePath) {
    std::string text = settings.ReadSetting(section, key, "");
    if (text.empty()) return std::nullopt;
    std::optional<uint32_t> checksum = FileChecksum(settings, savedGamePath);
    if (!checksum) return std::nullopt;
    return ParseSavedGameValue(text, *checksum);
}

}  // namespace cw
