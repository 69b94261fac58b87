#pragma once

#include "core/silent_table.h"

namespace cw::test {

// Fuzzing and benchmarks play on the commands' silent host: it answers so that play goes on and
// records nothing, where a recording host would only cost time.
using QuietHost = SilentHost;

}  // namespace cw::test
