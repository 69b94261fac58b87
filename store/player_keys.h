#pragma once

#include <string_view>

namespace cw {

// Every per-player key is the player's name followed by one of these suffixes. No suffix may
// end with another, or a player whose name ends like a suffix would read another's keys.
namespace suffix {
inline constexpr std::string_view ScaleCards = "ScaleCards";
inline constexpr std::string_view ShowToolbar = "ShowToolbar";
inline constexpr std::string_view ShowStatusLine = "ShowStatusLine";
inline constexpr std::string_view GameTime = "GameTime";
inline constexpr std::string_view DealNumber = "DealNumber";
}  // namespace suffix

inline constexpr std::string_view PlayerSuffixes[] = {"Saving",
                                                      "Stats",
                                                      "Save",
                                                      "Wins",
                                                      "Losses",
                                                      "BackColor",
                                                      "AutoPlay",
                                                      "KingOnly",
                                                      "RuleType",
                                                      "NumTrunk",
                                                      "MaxShuffles",
                                                      suffix::ScaleCards,
                                                      suffix::ShowToolbar,
                                                      suffix::ShowStatusLine,
                                                      suffix::GameTime};

// The keys, in a game's section, whose values belong to the player's saved game of that game;
// they are forgotten with it.
inline constexpr std::string_view SavedGameSuffixes[] = {suffix::GameTime, suffix::DealNumber};

}  // namespace cw
