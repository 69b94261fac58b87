#pragma once

#include <cstdint>
#include <string_view>

namespace cw {

// The CRC-32 of zip and PNG (reflected polynomial 0xEDB88320).
uint32_t Crc32(std::string_view bytes);

}  // namespace cw
