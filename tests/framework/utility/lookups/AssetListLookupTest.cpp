/*
 * Checks an asset list that InitializeLookup indexes twice, by string id and by position in Items.
 * Indexing also writes the position into each asset as its ResourceId, which is -1 before. Tests
 * fill Items, run the indexing and then query, since changes to Items reach the index only through
 * another run. Misses and bad entries are reported in the log, and the tests of those messages
 * exist in debug builds only.
 */
#include <gtest/gtest.h>

#include "framework/utility/lookups/AllAssetsLookup.h"
#include "framework/utility/lookups/AssetListLookup.h"
#include "tests/framework/utility/lookups/LookupFixtures.h"
#include "tests/support/CleanStartTest.h"

namespace lookups_test {
namespace {

using Persistence::Data::AllAssetsLookup;
using Persistence::Data::IdentifiedAsset;

class AssetListLookupTest : public testsupport::CleanStartTest {
 protected:
  Tune first{"First", "a"};
  Tune second{"Second", "b"};
  // Shares its id with first, so that the two compete for one key.
  Tune third{"Third", "a"};
  AllAssetsLookup lookup{"Everything"};
};

TEST_F(AssetListLookupTest, IndexesByIdWithLaterDuplicatesWinningAndByPosition) {
  EXPECT_EQ(first.ResourceId(), -1);  // not indexed yet
  lookup.Items = {&first, &second, &third};
  lookup.InitializeLookup();

  EXPECT_EQ(lookup.GetItem("a", false), &third);
  EXPECT_EQ(lookup.GetItem("b", false), &second);
  IdentifiedAsset* item = nullptr;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(lookup.TryGetItem(i, item, false));
    // All three stay reachable by position, although first has lost the id a to third.
    EXPECT_EQ(item, lookup.Items[static_cast<std::size_t>(i)]);
    EXPECT_EQ(item->ResourceId(), i);
  }
  EXPECT_EQ(LogLines().Entries().size(), 0u);
}

TEST_F(AssetListLookupTest, RunningAgainOverwritesButRemovesNothing) {
  lookup.Items = {&first, &second};
  lookup.InitializeLookup();
  lookup.Items = {&second};
  lookup.InitializeLookup();
  IdentifiedAsset* item = nullptr;
  EXPECT_TRUE(lookup.TryGetItem(0, item, false));
  // Position 0 now leads to second, while position 1 and the id a still hold what the first run
  // stored.
  EXPECT_EQ(item, &second);
  EXPECT_TRUE(lookup.TryGetItem(1, item, false));  // the old position stays
  EXPECT_EQ(lookup.GetItem("a", false), &first);
}

#ifndef NDEBUG
TEST_F(AssetListLookupTest, MissesAreReportedByResultAndInDebugBuildsByAWarning) {
  lookup.Items = {&first};
  lookup.InitializeLookup();
  // Starts out non-null, so the null check below proves that a miss clears the output.
  IdentifiedAsset* item = &first;
  EXPECT_FALSE(lookup.TryGetItem("zzz", item, false));
  EXPECT_EQ(item, nullptr);
  EXPECT_FALSE(lookup.TryGetItem(7, item, false));
  // The flag silences the warning, so three misses leave two messages.
  EXPECT_EQ(lookup.GetItem("zzz", /*ignoreNullEntries=*/true), nullptr);

  EXPECT_EQ(
      Messages(LogLines(), engine::LogLevel::Warning),
      (std::vector<std::string>{
          "AllAssetsLookup:: (Everything) Unable to retrieve item from Lookup, no such id - zzz",
          "AllAssetsLookup:: (Everything) Unable to retrieve item from ResourceLookup, no such id "
          "- 7"}));
}

TEST_F(AssetListLookupTest, AbsentItemsAndUnsetIdsAreErrorsInDebugBuilds) {
  Tune unnamed{"Unnamed", ""};
  lookup.Items = {nullptr, &unnamed, &second};
  lookup.InitializeLookup();
  EXPECT_EQ(Messages(LogLines(), engine::LogLevel::Error),
            (std::vector<std::string>{
                "AllAssetsLookup:: (Everything) Item @ Everything (AllAssetsLookup) is null",
                "AllAssetsLookup:: (Everything) Id in item Unnamed (Tune) is not set"}));
  // The absent item is passed over; the others keep their positions.
  IdentifiedAsset* item = nullptr;
  EXPECT_FALSE(lookup.TryGetItem(0, item, true));
  EXPECT_EQ(lookup.GetItem("b", false), &second);
  EXPECT_EQ(second.ResourceId(), 2);
}
#endif

}  // namespace
}  // namespace lookups_test
