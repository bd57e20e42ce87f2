#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/FloatText.h"
#include "tests/support/FloatBits.h"

namespace {

using engine::FloatText;
using Limits = std::numeric_limits<float>;

using testsupport::FloatBits;

struct Written {
  float value;
  const char* text;
};

// The texts std::to_chars gives today: traces and records hold them, so they must not move by
// a character on any platform.
const Written kWritten[] = {
    {0.f, "0"},
    {-0.f, "-0"},
    {0.1f, "0.1"},
    {0.3f, "0.3"},
    {-1.5f, "-1.5"},
    {21.32f, "21.32"},
    {1.f / 3.f, "0.33333334"},
    {100.f, "100"},
    {1e5f, "1e+05"},             // scientific once it is shorter
    {1234567.f, "1234567"},      // fixed on a tie of lengths
    {123456792.f, "123456792"},  // a whole number keeps its exact digits, not 123456790
    {1e10f, "1e+10"},
    {16777217.f, "16777216"},  // rounded to a float first
    {0.001f, "0.001"},
    {0.0001f, "1e-04"},
    {1.5e-5f, "1.5e-05"},
    {9.999999e-4f, "0.0009999999"},
    // At these powers of two the rounding interval is lopsided: printf's nearest eight digits
    // do not read back, the neighbour above does.
    {std::ldexp(1.f, -96), "1.2621775e-29"},
    {std::ldexp(1.f, 87), "1.5474251e+26"},
    {std::ldexp(1.f, 90), "1.2379401e+27"},
    {Limits::max(), "3.4028235e+38"},
    {-Limits::min(), "-1.1754944e-38"},
    {Limits::denorm_min(), "1e-45"},
    {Limits::infinity(), "inf"},
    {-Limits::infinity(), "-inf"},
    {Limits::quiet_NaN(), "nan"},
    {-Limits::quiet_NaN(), "-nan"},
};

TEST(FloatTextTest, WritesTheShortestTextThatReadsBack) {
  for (const Written& w : kWritten) {
    EXPECT_EQ(FloatText(w.value).View(), w.text) << "bits " << FloatBits(w.value);
    if (std::isfinite(w.value)) {
      EXPECT_EQ(FloatText::Parse(w.text), w.value) << w.text << " reads back";
    }
  }
  EXPECT_EQ(FloatText(0.3f).Shortened(), 0.3) << "the double of the short text, for JSON";
}

#if defined(__cpp_lib_to_chars)
// Where the library has the floating forms, a sweep over every exponent and many significands
// holds our text to its own.
TEST(FloatTextTest, MatchesTheStandardLibraryAcrossTheRange) {
  for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 0x10001u) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    ASSERT_EQ(FloatText(value).View(), std::string_view(text, end)) << "bits " << bits;
  }
}
#endif

TEST(FloatTextTest, ParsesOnlyAWholeFiniteDecimal) {
  const struct {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"12", 12.f}, {"-0.5", -0.5f}, {".5", 0.5f},  {"3.", 3.f},  {"1e-3", 1e-3f}, {"2E+2", 200.f},
      {"", {}},     {"-", {}},       {".", {}},     {"+1", {}},   {" 1", {}},      {"1 ", {}},
      {"1e", {}},   {"1e+", {}},     {"1.5x", {}},  {"0x10", {}}, {"inf", {}},     {"nan", {}},
      {"1e39", {}}, {"-1e39", {}},   {"1e-60", {}}, {"--1", {}},  {"1.2.3", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatText::Parse(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
