#pragma once

#include <cstdint>
#include <string>

#include "core/text_mark.h"

namespace cw {

inline constexpr const char* StatisticsTextContext = "Statistics";

// The four lines as one template (games, wins, losses, percentage), so that a translation pads
// its own labels to one width for the fixed-pitch font.
//: %1 games, %2 wins, %3 losses, %4 the percentage won. Pad the labels to one width: the numbers
//: line up in a fixed-pitch font.
inline constexpr const char* StatisticsTemplate =
    CW_TEXT("Statistics", "Games   -- %1\nWins    -- %2\nLosses  -- %3\nPercent -- %4%");

// The four lines the statistics dialog shows, joined with "\n"; the labels are padded to one
// width so that the numbers line up in a fixed-pitch font. `lines` is the template to fill: the
// English one unless a translation of it is given.
std::string StatisticsLines(int32_t wins, int32_t losses,
                            const std::string& lines = StatisticsTemplate);

// Wins as a whole percentage of the games, rounded half up; 0 when no game was played.
int64_t WinPercentage(int32_t wins, int32_t losses);

}  // namespace cw
