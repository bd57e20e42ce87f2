#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "framework/utility/random/CRandom.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::CRandom;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Expected values come from this script, written from the algorithm's description with Python's
// unbounded integers wrapped to 32-bit two's complement (w32); they agree with the values the
// generator is widely known to give (seed 0: 1559595546, 0.7262432699679598).
//
//   MBIG = 2147483647; MSEED = 161803398
//   def w32(v):
//       v &= 0xFFFFFFFF
//       return v - (1 << 32) if v & 0x80000000 else v
//   class R:
//       def __init__(s, seed):
//           a = [0]*56
//           sub = MBIG if seed == -2**31 else abs(seed)
//           mj = w32(MSEED - sub); a[55] = mj; mk = 1
//           for i in range(1, 55):
//               ii = (21*i) % 55; a[ii] = mk; mk = w32(mj - mk)
//               if mk < 0: mk += MBIG
//               mj = a[ii]
//           for _ in range(4):
//               for i in range(1, 56):
//                   a[i] = w32(a[i] - a[1 + (i+30) % 55])
//                   if a[i] < 0: a[i] += MBIG
//           s.a = a; s.i = 0; s.p = 21
//       def isample(s):
//           s.i = 1 if s.i + 1 >= 56 else s.i + 1
//           s.p = 1 if s.p + 1 >= 56 else s.p + 1
//           r = w32(s.a[s.i] - s.a[s.p])
//           if r == MBIG: r -= 1
//           if r < 0: r += MBIG
//           s.a[s.i] = r; return r
//       def sample(s): return s.isample() * (1.0/MBIG)
//       def next_max(s, m): return int(s.sample() * m)
//       def range_i(s, lo, hi):
//           rng = hi - lo
//           if rng <= 2147483647: return int(s.sample()*rng) + lo
//           r = s.isample()
//           if s.isample() % 2 == 0: r = -r
//           d = (r + 2147483646.0) / 4294967293.0
//           return w32(int(d*rng) + lo)
//   f32 = lambda x: struct.unpack('f', struct.pack('f', x))[0]
//   range_f = lambda s, lo, hi: f32(s.sample() * f32(f32(hi) - f32(lo)) + f32(lo))
struct NextCase {
  std::int32_t seed;
  std::vector<std::int32_t> values;
};

const NextCase kNextCases[] = {
    {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
    {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
    {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
    {12345, {143337951, 150666398, 1663795458, 1097663221, 1712597933}},
    {-7, {822959691, 1871007331, 1419354884, 112231158, 786909589}},
    // At and above the seed base the first state element goes negative and later
    // subtractions wrap around.
    {161803398, {1639093931, 386245568, 1693263304, 12808401, 104424774}},
    {200000000, {1211330785, 720131416, 1854436260, 1450088889, 341714073}},
    {kMax, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
};

TEST(CRandomTest, NextFollowsTheKnownSequenceForEachSeed) {
  for (const auto& c : kNextCases) {
    CRandom random(c.seed);
    for (std::size_t i = 0; i < c.values.size(); ++i)
      EXPECT_EQ(random.Next(), c.values[i]) << "seed " << c.seed << " draw " << i;
  }
}

TEST(CRandomTest, EveryOperationFollowsTheKnownSequence) {
  struct Expected {
    std::int32_t seed;
    std::int32_t nextMax[5];
    double nextDouble[3];
    std::int32_t rangeSmall[5];
    std::int32_t rangeLarge[4];
    float rangeFloat[3];
  };
  const Expected cases[] = {
      {0,
       {72, 81, 76, 55, 20},
       {0.7262432699679598, 0.8173253595909687, 0.7680226893946634},
       {4, 6, 5, 1, -6},
       {-1559595548, 1649316165, 442452828, -1945678310},
       {2.226243257522583f, 2.3173253536224365f, 2.2680227756500244f}},
      {42,
       {66, 14, 12, 52, 16},
       {0.6681064659115423, 0.14090729837348093, 0.12551828945312568},
       {3, -8, -8, 0, -7},
       {1434747709, -269548476, -361709744, 1555655116},
       {2.1681065559387207f, 1.6409072875976562f, 1.6255183219909668f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    CRandom a(c.seed);
    for (auto v : c.nextMax) EXPECT_EQ(a.Next(100), v);
    CRandom b(c.seed);
    for (auto v : c.nextDouble) EXPECT_DOUBLE_EQ(b.NextDouble(), v);
    CRandom d(c.seed);
    for (auto v : c.rangeSmall) EXPECT_EQ(d.Range(-10, 10), v);
    CRandom e(c.seed);
    for (auto v : c.rangeLarge) EXPECT_EQ(e.Range(kMin, kMax), v);
    CRandom f(c.seed);
    for (auto v : c.rangeFloat) EXPECT_EQ(f.Range(1.5f, 2.5f), v);
  }
}

TEST(CRandomTest, MostNegativeSeedActsAsTheLargestButReportsWhatWasGiven) {
  CRandom lowest(kMin);
  CRandom largest(kMax);
  EXPECT_EQ(lowest.Seed(), kMin);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(lowest.Next(), largest.Next());
}

TEST(CRandomTest, SetSeedRestartsTheSequence) {
  CRandom random(5);
  const std::int32_t first = random.Next();
  random.Next();
  random.SetSeed(5);
  EXPECT_EQ(random.Seed(), 5);
  EXPECT_EQ(random.Next(), first);
}

TEST(CRandomTest, ValuesStayInsideTheirRanges) {
  CRandom random(987);
  for (int i = 0; i < 20000; ++i) {
    ASSERT_LT(random.Next(), kMax);
    const double d = random.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    const std::int32_t r = random.Range(-3, 4);
    ASSERT_GE(r, -3);
    ASSERT_LT(r, 4);
  }
  EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(CRandomTest, ReversedRangeStaysBetweenItsEnds) {
  CRandom random(3);
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t r = random.Range(10, 5);
    ASSERT_GT(r, 5);
    ASSERT_LE(r, 10);
  }
  // Wider than the 32-bit range, reversed: must not overflow (the sanitizer would stop here).
  random.Range(kMax, kMin);
}

class CRandomVectorTest : public testsupport::CleanStartTest {};

TEST_F(CRandomVectorTest, VectorRangeDrawsXYZFromTheSharedSource) {
  engine::Random::InitState(77);
  const glm::vec3 v = CRandom::Range(glm::vec3(0.f, 10.f, -5.f), glm::vec3(1.f, 20.f, -4.f));
  engine::Random::InitState(77);
  EXPECT_EQ(v.x, engine::Random::Range(0.f, 1.f));
  EXPECT_EQ(v.y, engine::Random::Range(10.f, 20.f));
  EXPECT_EQ(v.z, engine::Random::Range(-5.f, -4.f));
}

}  // namespace
