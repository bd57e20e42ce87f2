/*
 * Exercises ShortId's character pool, length limits, seeding and reset. Pool and generator are
 * static state shared by all callers, so SetCharacters and SetSeed affect each later Generate
 * until something replaces or resets them. Two routes back to the defaults are used:
 * ShortId::Reset, and engine::ResetStaticServices through the reset that ShortId registers on
 * first use.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/StaticServices.h"
#include "framework/utility/random/ShortId.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/RunOnThreadsAtOnce.h"

namespace {

using Utility::ShortId;

class ShortIdTest : public testsupport::CleanStartTest {};

// An empty id passes too, as it has no character outside the pool, so lengths are asserted
// separately where they matter.
bool OnlyFrom(const std::string& id, const std::string& pool) {
  return id.find_first_not_of(pool) == std::string::npos;
}

// The order of the letters has no effect here, as the pool is only searched for membership.
const std::string kDefaultPool = "abcdefghjlkmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXY";

TEST_F(ShortIdTest, IdsHaveTheAskedLengthAndUseOnlyTheAskedCharacters) {
  const struct {
    bool numbers;
    bool specials;
    std::string pool;
  } cases[] = {
      {false, false, kDefaultPool},
      {true, false, kDefaultPool + "0123456789"},
      {false, true, kDefaultPool + "-_"},
      {true, true, kDefaultPool + "0123456789-_"},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 200; ++i) {
      const std::string id = ShortId::Generate(c.numbers, c.specials, 7);
      ASSERT_EQ(id.size(), 7u);
      ASSERT_TRUE(OnlyFrom(id, c.pool)) << id;
    }
  }
  EXPECT_EQ(ShortId::Generate(12).size(), 12u);
}

TEST_F(ShortIdTest, TheDefaultPoolHasNoIAndNoZ) {
  std::string all;
  // 6000 characters: were the two letters in the pool at equal odds, each would turn up over a
  // hundred times, so their absence is no luck.
  for (int i = 0; i < 300; ++i) all += ShortId::Generate(false, false, 20);
  EXPECT_EQ(all.find_first_of("iZ"), std::string::npos);
}

TEST_F(ShortIdTest, LengthWithoutArgumentIsSevenToFourteen) {
  bool sawSeven = false, sawFourteen = false;
  // Eight lengths are possible; at equal odds each comes up about 250 times in 2000 ids, so both
  // ends are practically certain to be seen.
  for (int i = 0; i < 2000; ++i) {
    const std::size_t n = ShortId::Generate(true, true).size();
    ASSERT_GE(n, 7u);
    ASSERT_LE(n, 14u);
    sawSeven = sawSeven || n == 7;
    sawFourteen = sawFourteen || n == 14;
  }
  EXPECT_TRUE(sawSeven && sawFourteen);
}

TEST_F(ShortIdTest, TooShortALengthIsRefusedWithItsNumber) {
  try {
    (void)ShortId::Generate(true, true, 6);
    // FAIL returns from the test body instead of throwing, so the handler below does not catch it.
    FAIL() << "expected a refusal";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "ShortId:: The specified length of 6 is less than the lower limit of 7.");
  }
}

TEST_F(ShortIdTest, SetCharactersNeedsTwentyCharactersBesidesWhiteSpace) {
  EXPECT_THROW(ShortId::SetCharacters(""), std::invalid_argument);
  EXPECT_THROW(ShortId::SetCharacters(" \t "), std::invalid_argument);
  // invalid_argument derives from logic_error, so its handler must stand first; otherwise the
  // logic_error one would accept both kinds. Empty or blank input is an invalid_argument, too few
  // characters a plain logic_error.
  try {
    ShortId::SetCharacters("abcdefghij klmnopqrs");  // 19 letters and a space
    FAIL() << "expected a refusal";
  } catch (const std::invalid_argument&) {
    FAIL() << "wrong error kind";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "ShortId:: The replacement characters must be at least 20 letters in length and "
                 "without whitespace.");
  }
  // Refused calls left the default pool in place.
  EXPECT_TRUE(OnlyFrom(ShortId::Generate(false, false, 50), kDefaultPool));

  // Twenty letters once the space is dropped, which is exactly the lower limit. Digits and "-_"
  // are still added to a replaced pool when asked for.
  ShortId::SetCharacters("ABCDEFGHIJ KLMNOPQRST");
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(OnlyFrom(ShortId::Generate(false, false, 10), "ABCDEFGHIJKLMNOPQRST"));
    ASSERT_TRUE(OnlyFrom(ShortId::Generate(true, true, 10), "ABCDEFGHIJKLMNOPQRST0123456789-_"));
  }
}

TEST_F(ShortIdTest, SameSeedSameIdsAndResetRestoresTheDefaultPool) {
  ShortId::SetSeed(11);
  const std::string first = ShortId::Generate(true, true, 10);
  // Seeding again restarts the sequence; without it the second id would carry on from where the
  // first one stopped.
  ShortId::SetSeed(11);
  EXPECT_EQ(ShortId::Generate(true, true, 10), first);

  // Repeated characters count towards the twenty. Digits are not in the default pool, so a pool
  // that survived Reset would show below.
  ShortId::SetCharacters("01234567890123456789");
  ShortId::Reset();
  EXPECT_TRUE(OnlyFrom(ShortId::Generate(false, false, 30), kDefaultPool));
}

void OtherServiceReset() {}
constexpr auto kOtherServices =
    engine::MakeServiceTable(engine::ServiceLayer::Framework, "OtherService");

// The first use registers ShortId's reset; here it happens on several threads at once while
// another service registers its own, and the reset must still be in place afterwards.
TEST_F(ShortIdTest, FirstUseOnManyThreadsAtOnceKeepsItsReset) {
  std::vector<std::string> ids(8);
  testsupport::RunOnThreadsAtOnce(ids.size(), [&ids](std::size_t t) {
    // One thread replaces the pool while the others generate, so an id may come from either pool
    // and only its length can be checked afterwards.
    if (t == 0) ShortId::SetCharacters("ABCDEFGHIJKLMNOPQRST");
    if (t % 2 == 1)
      engine::RegisterStaticReset(kOtherServices.Key("OtherService"), &OtherServiceReset);
    ids[t] = ShortId::Generate(true, true, 10);
  });
  for (const std::string& id : ids) EXPECT_EQ(id.size(), 10u);

  engine::ResetStaticServices();
  EXPECT_TRUE(OnlyFrom(ShortId::Generate(false, false, 50), kDefaultPool));
}

}  // namespace
