#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cw {

class Table;

// Where a saved game's Undo history starts and how far it reaches: the checksum of the piles
// that taking every move back leaves (the deal, or the position a redeal that cleared the
// history left), and the records in the undo log.
struct SavedHistory {
    uint32_t start = 0;
    size_t moves = 0;
    bool operator==(const SavedHistory&) const = default;
};

// t's history; nullopt where its undo log cannot be taken back whole.
std::optional<SavedHistory> HistoryOf(const Table& t);

// What one saved-game file holds, as far as the keys beside it are concerned.
struct SavedGameState {
    bool known = false;
    uint32_t dealNumber = 0;
    SavedHistory history;
    // The CRC-32 of the whole file, which keys in the older form were tied to.
    uint32_t fileChecksum = 0;
};

// The values tied to a saved game vouch for themselves against the game's history, so that
// they need no rewrite while play goes on. The value comes first, so that an older reader that
// knows only "value,checksum of the file" finds no checksum of its kind and does not believe
// it.
//
// The deal number: "12345,p1a2b3c4d" with one or two positions the history may start from
// (the later one first), each a checksum of the number and that start.
std::string DealNumberKeyText(uint32_t number, std::span<const uint32_t> starts);
// The number the key vouches for in a saved game with this history and file checksum, or 0.
uint32_t VouchedDealNumber(std::string_view keyText, const SavedGameState& file);
// Whether the key already holds this number with this start.
bool DealNumberKeyHolds(std::string_view keyText, uint32_t number, uint32_t start);

// The time: "754,m42,p1a2b3c4d" is 754 seconds, believed where the history starts there and
// holds at least 42 records; an earlier start may follow (",p..."), the start of the history a
// redeal cleared, believed whatever its length, since the time was written after it.
std::string GameTimeKeyText(long long seconds, size_t moves, uint32_t start,
                            std::optional<uint32_t> earlierStart);
std::optional<long long> VouchedGameTime(std::string_view keyText, const SavedGameState& file);

// The older form, "value,checksum of the saved-game file", still read so that a file written
// before keeps its values while the saved game is unchanged.
std::string SavedGameValueText(long long value, uint32_t fileChecksum);
std::optional<long long> ParseSavedGameValue(std::string_view text, uint32_t fileChecksum);

}  // namespace cw
