#pragma once

#include <cstdint>

#include "core/table.h"
#include "support/fixtures.h"

namespace cw::test {

// A game dealt from its deal number with the game's default options, on a table with no
// lifecycle around it: a win or a loss is only counted.
struct NumberedDeal {
    NumberedDeal(int game, uint32_t number);
    ScriptedHost host;
    RandomSource random{1};
    Table table{host, random};
    CountingEvents events{table};
};

}  // namespace cw::test
