/*
 * Works out the 256 byte remainders at compile time, then folds the input into the checksum one
 * byte at a time through that table.
 */
#include "store/checksum.h"

#include <array>

namespace cw {

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> Table = MakeTable();

}  // namespace

uint32_t Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = Table[(c ^ b) & 0xFFu] ^ (c >> 8);
    // Inverting again at the end makes empty input give 0.
    return c ^ 0xFFFFFFFFu;
}

}  // namespace cw
