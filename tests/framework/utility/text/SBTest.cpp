/*
 * Checks a static text builder that takes characters, strings and floats; its text is shared
 * between calls, so the tests open with AppendNew to start from nothing.
 */
#include <gtest/gtest.h>

#include "framework/utility/text/SB.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::SB;

class SBTest : public testsupport::CleanStartTest {};

TEST_F(SBTest, ToStringClearReturnsThePiecesAndEmptiesTheBuilder) {
  SB::AppendNew("a");
  SB::Append('b');
  SB::Append("c");
  EXPECT_EQ(SB::ToStringClear(), "abc");
  EXPECT_EQ(SB::GetString(), "");
}

TEST_F(SBTest, AppendNewStartsOverWhileGetStringLeavesTheText) {
  SB::AppendNew("old");
  SB::AppendNew("new");
  EXPECT_EQ(SB::GetString(), "new");
  EXPECT_EQ(SB::GetString(), "new");
  SB::Clear();
  EXPECT_EQ(SB::GetString(), "");
}

TEST_F(SBTest, FloatsUseTheirShortestRoundTripText) {
  SB::AppendNew(1.5f);
  SB::Append(' ');
  SB::Append(0.1f);
  SB::Append(' ');
  SB::Append(-2.f);
  // The shortest text that reads back as the same float gives 0.1 without extra digits and -2
  // without a decimal point.
  EXPECT_EQ(SB::ToStringClear(), "1.5 0.1 -2");
}

}  // namespace
