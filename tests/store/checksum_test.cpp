#include "store/checksum.h"

#include <gtest/gtest.h>

#include <string>

#include "store/saved_game_values.h"

namespace cw {
namespace {

TEST(Checksum, MatchesTheStandardCheckValue) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
}

// A key of the older form is believed while it names the file's checksum and a number in range.
TEST(Checksum, AnOlderDealNumberKeyIsVouchedForOnlyByItsOwnFileAndRange) {
    const std::string text = "21\r\n0 0 0 0\r\n";
    const SavedGameState file{true, 0, {}, Crc32(text)};
    const std::string crc = SavedGameValueText(1, Crc32(text)).substr(2);
    ASSERT_EQ(crc.size(), 8u);
    struct Case {
        std::string value;
        uint32_t number;
    };
    for (const Case& c :
         {Case{"1," + crc, 1}, Case{"4294967295," + crc, 4294967295u}, Case{"4294967296," + crc, 0},
          Case{"0," + crc, 0}, Case{"+5," + crc, 0}, Case{"5 ," + crc, 0}, Case{"," + crc, 0},
          Case{"5," + crc + "0", 0}, Case{"5", 0}, Case{"", 0}}) {
        EXPECT_EQ(VouchedDealNumber(c.value, file), c.number) << c.value;
    }
    const SavedGameState other{true, 0, {}, Crc32(text + " ")};
    EXPECT_EQ(VouchedDealNumber("1," + crc, other), 0u);
}

}  // namespace
}  // namespace cw
