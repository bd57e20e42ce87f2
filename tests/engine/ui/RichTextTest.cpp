/*
 * Checks how markup in a string becomes styled runs, and how a Label shows the result. The parser
 * cases go through Describe, which prints the parsed runs as one string, so that a single
 * comparison covers their order, style and content. The Label case works on a scene object and
 * compares the visible text with markup on and off.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::RichText;

// Prints a run as [b #RRGGBBAA sN text], leaving out the styles it lacks. Runs hold offsets into
// the given text, so a rejected tag shows up inside the brackets.
std::string Describe(std::string_view text) {
  std::vector<RichText::Run> runs;
  RichText::Parse(text, runs);
  std::string out;
  for (const RichText::Run& run : runs) {
    out += "[";
    if (run.bold) out += "b ";
    if (run.hasColor) {
      char hex[16];
      // Adding a half rounds to the nearest byte: 0x80 is held as about 128 / 255, and truncating
      // a product just under 128 would print 7F.
      std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X ", int(run.color.r * 255 + .5f),
                    int(run.color.g * 255 + .5f), int(run.color.b * 255 + .5f),
                    int(run.color.a * 255 + .5f));
      out += hex;
    }
    if (run.size > 0.f) out += "s" + std::to_string(static_cast<int>(run.size)) + " ";
    out += std::string(text.substr(run.begin, run.length)) + "]";
  }
  return out;
}

TEST(RichTextTest, TagsStyleRunsAndBadTagsStayAsText) {
  struct Case {
    const char* text;
    const char* runs;
  };
  const Case cases[] = {
      {"Level 3", "[Level 3]"},
      {"a<b>b</b>c", "[a][b b][c]"},
      {"<color=#FF000080>x</color>", "[#FF000080 x]"},
      {"<color=yellow><size=64>+50</size></color>", "[#FFEB04FF s64 +50]"},
      {"<b><color=#00FF00>in</color>out</b>", "[b #00FF00FF in][b out]"},
      {"<i>x</i>", "[<i>x</i>]"},             // unknown tag
      {"a</b>c", "[a</b>c]"},                 // closing nothing
      {"<b>x</color></b>", "[b x</color>]"},  // closing the wrong tag
      {"<color=#12>x</color>", "[<color=#12>x</color>]"},
      {"<size=-3>x</size>", "[<size=-3>x</size>]"},
      {"1 < 2", "[1 < 2]"},
      {"<b>open", "[b open]"},                                   // left open: styles the rest
      {"a<color=red>b<b>c", "[a][#FF0000FF b][b #FF0000FF c]"},  // both left open
      {"<b><color=red>x</b>y", "[b #FF0000FF x</b>y]"},          // </b> is not the innermost
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(c.text), c.runs) << c.text;
}

TEST(RichTextTest, NestingDeeperThanTheLimitStaysAsText) {
  std::string text;
  // The loop opens one tag more than kMaxDepth, so just the last one is left over as text in front
  // of the x.
  for (int i = 0; i <= RichText::kMaxDepth; ++i) text += "<b>";
  text += "x";
  EXPECT_EQ(Describe(text), "[b <b>x]");
}

class LabelTest : public testsupport::CleanStartTest {};

TEST_F(LabelTest, VisibleTextDropsMarkupUnlessRichTextIsOff) {
  auto& label = engine::Scene::Current().CreateObject("Reward").AddComponent<engine::Label>();
  label.SetText("<b>+50");
  EXPECT_EQ(label.VisibleText(), "+50") << "an unclosed tag shows no markup";
  label.SetText("<b>+</b>50");
  EXPECT_EQ(label.VisibleText(), "+50");
  // Two runs: the bold + and the plain 50.
  ASSERT_EQ(label.Runs().size(), 2u);
  EXPECT_EQ(label.RunText(label.Runs()[0]), "+");
  label.SetRichTextEnabled(false);
  EXPECT_EQ(label.VisibleText(), "<b>+</b>50");
}

}  // namespace
