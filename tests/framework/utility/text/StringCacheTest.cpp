/*
 * Checks a static cache that converts each number to text once and then returns a reference to the
 * stored text. Addresses are compared as well as contents, because callers of different integer
 * widths are meant to share one object that stays in place as the cache grows. Purging and the
 * static reset both leave it empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/StaticServices.h"
#include "framework/utility/text/StringCache.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::StringCache;

class StringCacheTest : public testsupport::CleanStartTest {};

TEST_F(StringCacheTest, ThirtyTwoAndSixtyFourBitRequestsShareOneTextObject) {
  const std::string& narrow = StringCache::CachedString(std::int32_t{5});
  const std::string& wide = StringCache::CachedString(std::int64_t{5});
  EXPECT_EQ(narrow, "5");
  EXPECT_EQ(&narrow, &wide);
  EXPECT_EQ(&narrow, &StringCache::GetString(5));
  EXPECT_EQ(StringCache::Cache().size(), 1u);
}

TEST_F(StringCacheTest, ConvertsAnyNumberToPlainDecimal) {
  // The lowest values matter most: they have no positive counterpart in their type, so a
  // conversion that negates first would overflow.
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-1, "-1"},
      {1234567, "1234567"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringCache::GetString(c.value), c.text) << c.value;
  EXPECT_EQ(StringCache::CachedString(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST_F(StringCacheTest, TextObjectsStayPutWhileTheCacheGrows) {
  const std::string* first = &StringCache::CachedString(7);
  // Thousands of insertions make the cache grow, and the loop asks for 7 again, which must find
  // the existing entry instead of replacing it.
  for (int i = 0; i < 5000; ++i) StringCache::CachedString(i);
  EXPECT_EQ(first, &StringCache::CachedString(7));
  EXPECT_EQ(*first, "7");
}

TEST_F(StringCacheTest, PurgeEmptiesTheCacheAndLaterRequestsConvertAgain) {
  StringCache::CachedString(3);
  StringCache::CachedString(4);
  StringCache::PurgeCache();
  EXPECT_TRUE(StringCache::Cache().empty());
  EXPECT_EQ(StringCache::CachedString(3), "3");
  // One entry and not two: only the number asked for again has come back.
  EXPECT_EQ(StringCache::Cache().size(), 1u);
}

TEST_F(StringCacheTest, CalculateMemoryCountsFourPerKeyAndTwoPerCharacter) {
  EXPECT_EQ(StringCache::CalculateMemory(), 0);
  StringCache::CachedString(1);
  StringCache::CachedString(100);
  // Two keys at 4 bytes make 8, "1" adds 2 and "100" adds 6, 16 in all.
  EXPECT_EQ(StringCache::CalculateMemory(), 4 + 4 + 2 + 6);
}

TEST_F(StringCacheTest, TheStaticResetStartsTheNextRunEmpty) {
  StringCache::CachedString(9);
  engine::ResetStaticServices();
  EXPECT_TRUE(StringCache::Cache().empty());
}

}  // namespace
