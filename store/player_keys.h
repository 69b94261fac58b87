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
inline constexpr std::string_view Animations = "Animations";
inline constexpr std::string_view DropTargets = "DropTargets";
inline constexpr std::string_view ShowVerdict = "ShowVerdict";
inline constexpr std::string_view WinnableOnly = "WinnableOnly";
}  // namespace suffix

// clang-format off
inline constexpr std::string_view PlayerSuffixes[] = {
    "Saving", "Stats", "Save", "Wins", "Losses", "BackColor", "AutoPlay", "KingOnly",
    "RuleType", "NumTrunk", "MaxShuffles",
    suffix::DealNumber, suffix::Animations, suffix::DropTargets, suffix::ShowVerdict,
    suffix::WinnableOnly,
    suffix::ScaleCards, suffix::ShowToolbar, suffix::ShowStatusLine, suffix::GameTime};
// clang-format on

// The keys, in a game's section, whose values belong to the player's saved game of that game;
// they are forgotten with it.
inline constexpr std::string_view SavedGameSuffixes[] = {suffix::GameTime, suffix::DealNumber};

}  // namespace cw
