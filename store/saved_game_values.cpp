#include "store/saved_game_values.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "core/random_source.h"
#include "core/table.h"
#include "core/undo.h"
#include "store/checksum.h"

namespace cw {

namespace {

std::string Hex(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

template <typename Number>
bool ParseWhole(std::string_view text, Number& value, int base = 10) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

// A key of the newer form taken apart; nullopt for anything else.
struct KeyParts {
    long long value = 0;
    std::optional<size_t> moves;
    std::vector<uint32_t> starts;
};

std::optional<KeyParts> ParseKey(std::string_view text) {
    KeyParts parts;
    size_t comma = text.find(',');
    if (comma == std::string_view::npos || !ParseWhole(text.substr(0, comma), parts.value))
        return std::nullopt;
    text.remove_prefix(comma + 1);
    for (;;) {
        comma = text.find(',');
        std::string_view field = text.substr(0, comma);
        if (field.size() == 9 && field[0] == 'p') {
            uint32_t start = 0;
            if (!ParseWhole(field.substr(1), start, 16)) return std::nullopt;
            parts.starts.push_back(start);
        } else if (field.size() > 1 && field[0] == 'm' && !parts.moves && parts.starts.empty()) {
            size_t moves = 0;
            if (!ParseWhole(field.substr(1), moves)) return std::nullopt;
            parts.moves = moves;
        } else {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (parts.starts.empty() || parts.starts.size() > 2) return std::nullopt;
    return parts;
}

// Tied to the number as well, so that a number changed by hand vouches for nothing.
uint32_t DealVouch(uint32_t number, uint32_t start) {
    return Crc32(std::to_string(number) + ":" + Hex(start));
}

bool IsDealNumber(long long n) {
    return n > 0 && n <= static_cast<long long>(LastDealNumber);
}

}  // namespace

std::optional<SavedHistory> HistoryOf(const Table& t) {
    const int pileTotal = std::min<int>(t.PileTotal, static_cast<int>(t.Piles.size()) - 1);
    if (pileTotal < 0) return std::nullopt;
    PileCards piles(static_cast<size_t>(pileTotal) + 1);
    for (int p = 1; p <= pileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        const int count = std::max(0, std::min<int>(pile.CardCount, MaxCards));
        for (int j = 1; j <= count; ++j)
            piles[static_cast<size_t>(p)].push_back(pile.Cards[static_cast<size_t>(j)]);
    }
    std::optional<PileCards> start = HistoryStart(std::move(piles), t.UndoLog);
    if (!start) return std::nullopt;
    std::string text;
    for (size_t p = 1; p < start->size(); ++p) {
        for (int card : (*start)[p]) text += std::to_string(card) + ' ';
        text += '\n';
    }
    return SavedHistory{Crc32(text), t.UndoLog.size()};
}

std::string DealNumberKeyText(uint32_t number, std::span<const uint32_t> starts) {
    std::string text = std::to_string(number);
    for (uint32_t start : starts) text += ",p" + Hex(DealVouch(number, start));
    return text;
}

uint32_t VouchedDealNumber(std::string_view keyText, const SavedGameState& file) {
    if (!file.known) return NoDealNumber;
    if (std::optional<KeyParts> parts = ParseKey(keyText)) {
        if (parts->moves || !IsDealNumber(parts->value)) return NoDealNumber;
        const uint32_t number = static_cast<uint32_t>(parts->value);
        for (uint32_t vouch : parts->starts)
            if (vouch == DealVouch(number, file.history.start)) return number;
        return NoDealNumber;
    }
    std::optional<long long> old = ParseSavedGameValue(keyText, file.fileChecksum);
    return old && IsDealNumber(*old) ? static_cast<uint32_t>(*old) : NoDealNumber;
}

bool DealNumberKeyHolds(std::string_view keyText, uint32_t number, uint32_t start) {
    std::optional<KeyParts> parts = ParseKey(keyText);
    if (!parts || parts->moves || parts->value != static_cast<long long>(number)) return false;
    for (uint32_t vouch : parts->starts)
        if (vouch == DealVouch(number, start)) return true;
    return false;
}

std::string GameTimeKeyText(long long seconds, size_t moves, uint32_t start,
                            std::optional<uint32_t> earlierStart) {
    std::string text = std::to_string(seconds) + ",m" + std::to_string(moves) + ",p" + Hex(start);
    if (earlierStart) text += ",p" + Hex(*earlierStart);
    return text;
}

std::optional<long long> VouchedGameTime(std::string_view keyText, const SavedGameState& file) {
    if (!file.known) return std::nullopt;
    if (std::optional<KeyParts> parts = ParseKey(keyText)) {
        if (!parts->moves || parts->value < 0) return std::nullopt;
        const bool sameHistory =
            parts->starts[0] == file.history.start && file.history.moves >= *parts->moves;
        const bool clearedHistory =
            parts->starts.size() == 2 && parts->starts[1] == file.history.start;
        if (sameHistory || clearedHistory) return parts->value;
        return std::nullopt;
    }
    std::optional<long long> old = ParseSavedGameValue(keyText, file.fileChecksum);
    if (old && *old < 0) return std::nullopt;
    return old;
}

std::string SavedGameValueText(long long value, uint32_t fileChecksum) {
    return std::to_string(value) + "," + Hex(fileChecksum);
}

std::optional<long long> ParseSavedGameValue(std::string_view text, uint32_t fileChecksum) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0) return std::nullopt;
    long long value = 0;
    if (!ParseWhole(text.substr(0, comma), value)) return std::nullopt;
    std::string_view rest = text.substr(comma + 1);
    uint32_t stored = 0;
    if (rest.size() != 8 || !ParseWhole(rest, stored, 16)) return std::nullopt;
    if (stored != fileChecksum) return std::nullopt;
    return value;
}

}  // namespace cw
