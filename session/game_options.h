#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/table.h"

namespace cw {

// The stored value of an option key ("AutoPlay", "NumTrunk", ...), or defaultValue.
using OptionReader = std::function<int(const std::string& key, int defaultValue)>;

// Sets the options of the table's game from its keys by the settings file's rules: a value out
// of range gives the option's fallback. The rule type also picks its sequence rule.
void ReadGameOptions(Table& t, const OptionReader& read);

// The table's game's option keys with their values as the settings file keeps them (flags -1
// and 0), in the order of the Options menu.
std::vector<std::pair<std::string, int>> GameOptionValues(const Table& t);

}  // namespace cw
