#include <gtest/gtest.h>

#include <cmath>

#include "framework/utility/noise/Perlin.h"

namespace {

using Utility::Noise::Perlin;

// Expected values from Ken Perlin's reference improved noise (his permutation table, his
// fade, grad and lerp, cells found with floor), typed out in Python and run in its doubles;
// noise(3.14, 42, 7) = 0.13691995878400012 is also the value his reference page gives.
TEST(PerlinTest, MatchesTheReferenceImprovedNoise) {
  const struct {
    double x, y, z, value;
  } cases[] = {
      {3.14, 42, 7, 0.13691995878400012},          {0.5, 0.5, 0.5, -0.25},
      {1.25, 2.75, 3.5, -0.040236473083496094},    {10.1, 0.3, 7.9, -0.2836967323487231},
      {123.456, 78.9, 0.12, -0.19199378309654966}, {0.1, 0.2, 0.3, 0.35122924878110723},
      {-12.3, -4.56, -7.89, 0.13264786451631314},  {-0.5, 0.5, 0.5, -0.25},
      {-300.25, 17.5, -0.75, 0.08350276947021484},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(Perlin::GetValueM1P1(c.x, c.y, c.z), c.value)
        << c.x << ", " << c.y << ", " << c.z;
    EXPECT_DOUBLE_EQ(Perlin::GetValue01(c.x, c.y, c.z), (c.value + 1) * 0.5);
  }
}

TEST(PerlinTest, IntegerCornersAreZero) {
  for (const double x : {0.0, 1.0, 17.0, -3.0, 300.0}) {
    EXPECT_EQ(Perlin::GetValueM1P1(x, 5, 9), 0.0) << x;
    EXPECT_EQ(Perlin::GetValue01(x, 5, 9), 0.5) << x;
  }
}

TEST(PerlinTest, RepeatsWithItsPeriod) {
  for (double x = 0.05; x < 8; x += 0.37) {
    EXPECT_NEAR(Perlin::GetValue01(x + 8, 1.3, 2.6, 8), Perlin::GetValue01(x, 1.3, 2.6, 8), 1e-9)
        << x;
    EXPECT_NEAR(Perlin::GetValue01(1.7, x + 16, 0.4, 8), Perlin::GetValue01(1.7, x, 0.4, 8), 1e-9)
        << x;
  }
  // Negative coordinates repeat with the same period.
  EXPECT_NEAR(Perlin::GetValue01(-2.3, -0.6, -9.1, 8), Perlin::GetValue01(5.7, 7.4, 6.9, 8), 1e-9);
  // Without a period the noise does not repeat every 8 units.
  EXPECT_NE(Perlin::GetValue01(8.5, 1.3, 2.6), Perlin::GetValue01(0.5, 1.3, 2.6));
}

TEST(PerlinTest, StaysInRangeAndDefinedFarOut) {
  for (double t = -50; t < 50; t += 0.731) {
    const double v = Perlin::GetValue01(t, t * 0.37, 11 - t);
    ASSERT_GE(v, 0.0);
    ASSERT_LE(v, 1.0);
  }
  // Beyond the 32-bit range the cell index stays defined.
  EXPECT_TRUE(std::isfinite(Perlin::GetValue01(1e12 + 0.5, 3e15, -9e11)));
}

TEST(PerlinTest, FadeEasesFromZeroToOne) {
  EXPECT_EQ(Perlin::fade(0), 0.0);
  EXPECT_EQ(Perlin::fade(0.5), 0.5);
  EXPECT_EQ(Perlin::fade(1), 1.0);
}

}  // namespace
