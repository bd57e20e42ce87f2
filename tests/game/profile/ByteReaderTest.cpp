#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/profile/ByteReader.h"
#include "game/profile/SaveDataError.h"

namespace {

// Counts whose byte size wraps round in a size_t: 2^30 x 4 is 2^32 (0 on a 32-bit build),
// 2^62 x 4 is 2^64 (0 on a 64-bit build). Each must be refused, not pass as "0 bytes".
TEST(ByteReaderTest, ElementCountsWhoseSizeWrapsAreRefused) {
  const std::vector<std::uint8_t> bytes(8);
  const ByteReader reader(bytes);
  for (const std::uint64_t count : {std::uint64_t{1} << 30, std::uint64_t{1} << 62,
                                    std::uint64_t{1} << 63, ~std::uint64_t{0}}) {
    try {
      reader.RequireElements(count, 4, "list");
      ADD_FAILURE() << count << " elements passed";
    } catch (const SaveDataError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("needs " + std::to_string(count) +
                                                 " elements of 4 bytes at offset 0"));
    }
  }
}

TEST(ByteReaderTest, ElementCountsUpToTheBytesLeftPass) {
  const std::vector<std::uint8_t> bytes(9);
  ByteReader reader(bytes);
  reader.Skip(1, "head");
  EXPECT_NO_THROW(reader.RequireElements(2, 4, "list"));
  EXPECT_NO_THROW(reader.RequireElements(0, 4, "list"));
  EXPECT_THROW(reader.RequireElements(3, 4, "list"), SaveDataError);
  EXPECT_THROW(reader.RequireElements(9, 1, "list"), SaveDataError);
}

}  // namespace
