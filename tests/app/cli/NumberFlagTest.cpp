/*
 * Runs command-line text through a real CLI11 parser with a NumberFlag attached, and checks either
 * the exact refusal or the value stored. Text that is a proper number but out of range is told
 * which limit it crossed; text that is not such a number is told the whole range. Both go through
 * Parse, where an empty result means the text was taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/NumberFlag.h"

namespace {

// Parses `--n TEXT` with the check; returns the parser's one-line refusal, or empty.
template <typename T>
std::string Parse(const NumberFlag& check, const std::string& text, T& value) {
  CLI::App app;
  // A transform may rewrite the text before CLI11 converts it into the value, which a plain check
  // may not.
  app.add_option("--n", value)->transform(check);
  // Passed as separate arguments rather than one command line, so that an empty text still reaches
  // the flag as its value.
  std::vector<std::string> arguments{text, "--n"};  // the parser takes them last first
  try {
    app.parse(arguments);
  } catch (const CLI::ParseError& e) {
    // CLI11 puts the option's name before the message, which is where the leading "--n: " of the
    // expected texts comes from.
    return e.what();
  }
  return {};
}

struct Refused {
  const char* name;
  NumberFlag check;
  const char* text;
  const char* says;
};

class NumberFlagRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(NumberFlagRefusal, SaysInOneLineWhatTheFlagTakes) {
  // A double can hold even 4294967296, so a refusal of that seed comes from the check and not from
  // a variable too narrow for it.
  double value = 0;
  EXPECT_EQ(Parse(GetParam().check, GetParam().text, value), GetParam().says);
}

// Some cases sit on an edge. Twenty nines after a minus overflow 64 bits but are still reported as
// below 0. The 30-digit text is cut to its first 24 characters and "...", while the 21 characters
// of the negative one are shown whole. For seconds, 0 is itself refused, and "nan", "inf" and
// "1e999" get the full range, not one limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberFlagRefusal,
    ::testing::Values(
        Refused{"BelowTheLeast", NumberFlag::Levels(), "0",
                "--n: 0 is not a whole number of at least 1"},
        Refused{"PastTheMost", NumberFlag::Levels(), "3001",
                "--n: 3001 is not a whole number of at most 3000"},
        Refused{"NegativeSeed", NumberFlag::Seed(), "-1",
                "--n: -1 is not a whole number of at least 0"},
        Refused{"SeedPast32Bits", NumberFlag::Seed(), "4294967296",
                "--n: 4294967296 is not a whole number of at most 4294967295"},
        Refused{"PastEveryType", NumberFlag::Seed(), "-99999999999999999999",
                "--n: -99999999999999999999 is not a whole number of at least 0"},
        Refused{"LongTextIsCut", NumberFlag::Frames(), "123456789012345678901234567890",
                "--n: 123456789012345678901234... is not a whole number of at most 5184000"},
        Refused{"Fraction", NumberFlag::Frames(), "1.5",
                "--n: 1.5 is not a whole number from 1 to 5184000"},
        Refused{"Hexadecimal", NumberFlag::Frames(), "0x10",
                "--n: 0x10 is not a whole number from 1 to 5184000"},
        Refused{"Exponent", NumberFlag::Frames(), "1e3",
                "--n: 1e3 is not a whole number from 1 to 5184000"},
        Refused{"Word", NumberFlag::Whole(2, 9), "many",
                "--n: many is not a whole number from 2 to 9"},
        Refused{"Empty", NumberFlag::Whole(2, 9), "",
                "--n: \"\" is not a whole number from 2 to 9"},
        Refused{"TrailingJunk", NumberFlag::Whole(2, 9), "5x",
                "--n: 5x is not a whole number from 2 to 9"},
        Refused{"NotANumberOfSeconds", NumberFlag::Seconds(), "nan",
                "--n: nan is not a number of seconds above 0 and at most 86400"},
        Refused{"InfiniteSeconds", NumberFlag::Seconds(), "inf",
                "--n: inf is not a number of seconds above 0 and at most 86400"},
        Refused{"NoSeconds", NumberFlag::Seconds(), "0",
                "--n: 0 is not a number of seconds above 0"},
        Refused{"NegativeSeconds", NumberFlag::Seconds(), "-0.5",
                "--n: -0.5 is not a number of seconds above 0"},
        Refused{"PastADay", NumberFlag::Seconds(), "86400.5",
                "--n: 86400.5 is not a number of seconds of at most 86400"},
        Refused{"PastEveryDouble", NumberFlag::Seconds(), "1e999",
                "--n: 1e999 is not a number of seconds above 0 and at most 86400"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(NumberFlag, TakesTheLimitsThemselvesAndReadsDecimal) {
  // An unsigned, so the largest seed must also survive the conversion into the 32-bit type common
  // on desktop platforms.
  unsigned seed = 0;
  EXPECT_EQ(Parse(NumberFlag::Seed(), "4294967295", seed), "");
  EXPECT_EQ(seed, 4294967295u);
  EXPECT_EQ(Parse(NumberFlag::Seed(), "0", seed), "");
  EXPECT_EQ(seed, 0u);
  long frames = 0;
  // Octal would make this 8; the value expected is 10.
  EXPECT_EQ(Parse(NumberFlag::Frames(), "010", frames), "") << "not octal";
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(Parse(NumberFlag::Frames(), "5184000", frames), "");
  EXPECT_EQ(frames, 5184000);
  double seconds = 0;
  // The upper limit belongs to the range, while the lower one, 0, does not: 0.001 is taken.
  EXPECT_EQ(Parse(NumberFlag::Seconds(), "86400", seconds), "");
  EXPECT_EQ(seconds, 86400.0);
  EXPECT_EQ(Parse(NumberFlag::Seconds(), "0.001", seconds), "");
  EXPECT_EQ(seconds, 0.001);
}

}  // namespace
