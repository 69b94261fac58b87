#include "store/statistics_text.h"

namespace cw {

namespace {

// Rounds towards minus infinity, as the whole part of a quotient is taken, for any signs.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

int64_t WinPercentage(int32_t wins, int32_t losses) {
    // 64 bits hold 200 × any 32-bit count, so the sum and the scaled wins cannot overflow.
    const int64_t games = static_cast<int64_t>(wins) + losses;
    if (games == 0) return 0;
    // wins / games × 100 + 0.5 == (200 × wins + games) / (2 × games), without fractions.
    return FloorDiv(200 * static_cast<int64_t>(wins) + games, 2 * games);
}

std::string StatisticsLines(int32_t wins, int32_t losses, const std::string& lines) {
    const int64_t games = static_cast<int64_t>(wins) + losses;
    const std::string values[] = {std::to_string(games), std::to_string(wins),
                                  std::to_string(losses),
                                  std::to_string(WinPercentage(wins, losses))};
    // One pass, so that a filled-in value is never read as a placeholder itself.
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        const char next = i + 1 < lines.size() ? lines[i + 1] : '\0';
        if (lines[i] == '%' && next >= '1' && next <= '4') {
            text += values[next - '1'];
            ++i;
        } else {
            text += lines[i];
        }
    }
    return text;
}

}  // namespace cw
