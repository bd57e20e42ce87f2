/*
 * Lays out a Label's text in a given box and checks where the pieces land, how lines break and
 * what size comes out. The fixture's Lay sets the text and rebuilds one shared TextLayout, which
 * the cases then read. Expected numbers come from the default font metrics, apart from one case
 * that installs its own and puts the default back. Y grows upwards, so a box's top is its max.y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::TextAlignment;
using engine::TextLayout;

// Fixed metrics at 10 px: 5 px per character (bold 5.5), lines 12 px apart.
constexpr engine::UiRect::Rect kBox{{100.f, 100.f}, {200.f, 200.f}};

class TextLayoutTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Text");
    label = &object.AddComponent<engine::Label>();
    label->SetFontSize(10.f);
  }
  // Returns a reference to the shared layout, so a later call changes what an earlier result
  // refers to. The label keeps its alignment and wrapping from one call to the next.
  const TextLayout& Lay(std::string_view text, engine::UiRect::Rect box = kBox) {
    label->SetText(text);
    layout.Build(*label, box, 1.f, glm::vec4(1.f), engine::FontMetrics::Current());
    return layout;
  }
  // Piece offsets index the label's current text, so call this before the label is given another
  // one.
  std::vector<std::string> PieceTexts() const {
    std::vector<std::string> texts;
    for (const TextLayout::Piece& piece : layout.Pieces())
      texts.push_back(label->Text().substr(piece.begin, piece.length));
    return texts;
  }

  engine::Label* label = nullptr;
  TextLayout layout;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRectangle) {
  struct Case {
    TextAlignment alignment;
    glm::vec2 topLeft;  // of "abcd": 20 x 12
  };
  // The box is 100 x 100 and the text 20 x 12. Centred, x is 100 + (100 - 20) / 2 = 140 and the
  // top edge is 150 + 12 / 2 = 156; at the bottom the top edge is 100 + 12 = 112.
  const Case cases[] = {
      {TextAlignment::TopLeft, {100.f, 200.f}},     {TextAlignment::Top, {140.f, 200.f}},
      {TextAlignment::TopRight, {180.f, 200.f}},    {TextAlignment::Left, {100.f, 156.f}},
      {TextAlignment::Center, {140.f, 156.f}},      {TextAlignment::Right, {180.f, 156.f}},
      {TextAlignment::BottomLeft, {100.f, 112.f}},  {TextAlignment::Bottom, {140.f, 112.f}},
      {TextAlignment::BottomRight, {180.f, 112.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    label->SetAlignment(c.alignment);
    const TextLayout& result = Lay("abcd");
    ASSERT_EQ(result.Pieces().size(), 1u);
    EXPECT_FLOAT_EQ(result.Pieces()[0].topLeft.x, c.topLeft.x);
    EXPECT_FLOAT_EQ(result.Pieces()[0].topLeft.y, c.topLeft.y);
    EXPECT_EQ(result.Size(), glm::vec2(20.f, 12.f));
  }
}

TEST_F(TextLayoutTest, LinesBreakAtSpacesNewlinesAndOnlyWhenWrapping) {
  struct Case {
    const char* text;
    float width;
    bool wrap;
    int lines;
    std::vector<std::string> pieces;
  };
  // An empty line counts towards the lines but yields no piece, and neither do the spaces between
  // words. In the last row ab is 10 wide and the bold cd 11, so the word overruns the 20 and still
  // is not split.
  const Case cases[] = {
      {"aa bb cc", 25.f, true, 2, {"aa", "bb", "cc"}},  // "aa bb" is exactly 25 wide
      {"aa bb cc", 24.f, true, 3, {"aa", "bb", "cc"}},
      {"aa bb cc", 24.f, false, 1, {"aa", "bb", "cc"}},
      {"a\n\nb", 100.f, true, 3, {"a", "b"}},
      {"longword x", 10.f, true, 2, {"longword", "x"}},       // too long for any line: its own
      {"ab<b>cd</b> ef", 20.f, true, 2, {"ab", "cd", "ef"}},  // a word across runs stays whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    label->SetWrapEnabled(c.wrap);
    label->SetAlignment(TextAlignment::TopLeft);
    const TextLayout& result = Lay(c.text, {{0.f, 0.f}, {c.width, 100.f}});
    EXPECT_EQ(result.LineCount(), c.lines);
    EXPECT_EQ(PieceTexts(), c.pieces);
    EXPECT_FLOAT_EQ(result.Size().y, 12.f * static_cast<float>(c.lines));
  }
  // Pieces after a wrap start at the left edge again; spaces before them are dropped.
  label->SetWrapEnabled(true);
  Lay("aa bb cc", {{0.f, 0.f}, {24.f, 100.f}});
  EXPECT_FLOAT_EQ(layout.Pieces()[1].topLeft.x, 0.f);
  EXPECT_FLOAT_EQ(layout.Pieces()[1].topLeft.y, 100.f - 12.f);
}

TEST_F(TextLayoutTest, RunsKeepTheirSizeBoldAndColourOnOneBaseline) {
  label->SetAlignment(TextAlignment::TopLeft);
  label->SetWrapEnabled(false);
  const TextLayout& result =
      Lay("a<size=20>B</size><b>c</b><color=#FF000080>d</color>", {{0.f, 0.f}, {100.f, 100.f}});
  ASSERT_EQ(result.Pieces().size(), 4u);
  const auto& p = result.Pieces();
  EXPECT_FLOAT_EQ(p[1].pixelSize, 20.f);
  EXPECT_TRUE(p[2].bold);
  // Widths add up along the line: a takes 5, B at size 20 takes 10, and the bold c takes 5.5.
  EXPECT_FLOAT_EQ(p[2].topLeft.x, 5.f + 10.f);
  EXPECT_FLOAT_EQ(p[3].topLeft.x, 5.f + 10.f + 5.5f);
  EXPECT_FLOAT_EQ(p[3].color.r, 1.f);
  EXPECT_NEAR(p[3].color.a, 128.f / 255.f, 1e-3f);
  // The line is as tall as its largest run; smaller runs sit on its bottom.
  EXPECT_FLOAT_EQ(result.Size().y, 24.f);
  EXPECT_FLOAT_EQ(p[1].topLeft.y, 100.f);
  EXPECT_FLOAT_EQ(p[0].topLeft.y, 100.f - 24.f + 12.f);
  // The whole label in bold, and the pixel scale of the canvas.
  label->SetFontBold(true);
  label->SetText("ab");
  layout.Build(*label, {{0.f, 0.f}, {100.f, 100.f}}, 2.f, glm::vec4(1.f),
               engine::FontMetrics::Current());
  // Scale 2 makes the 10 px font 20 px, and two bold characters at 0.55 of that are 22 wide.
  EXPECT_FLOAT_EQ(layout.Size().x, 2.f * 20.f * 0.55f);
}

TEST_F(TextLayoutTest, InstalledMetricsAreUsedAndASteadyLayoutAllocatesNothing) {
  struct Wide final : engine::FontMetrics {
    float TextWidth(std::string_view text, float size, bool) const override {
      return static_cast<float>(text.size()) * size;
    }
    float LineHeight(float size) const override { return 2.f * size; }
  } wide;
  engine::FontMetrics::Set(&wide);
  EXPECT_EQ(Lay("abc").Size(), glm::vec2(30.f, 20.f));
  // The Lay call above has already grown the storage, and its SetText is outside the counted part,
  // so this measures a repeat build with the same input.
  EXPECT_EQ(testsupport::AllocationsDuring([&] {
              layout.Build(*label, kBox, 1.f, glm::vec4(1.f), engine::FontMetrics::Current());
            }),
            0u);
  // The installed object is a local, so the default metrics must be back before it goes out of
  // scope.
  engine::FontMetrics::Set(nullptr);
  EXPECT_EQ(Lay("abc").Size(), glm::vec2(15.f, 12.f));
}

}  // namespace
