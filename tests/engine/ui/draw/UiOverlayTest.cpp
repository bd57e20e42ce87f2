#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/debug/DebugPanel.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/draw/DebugPanelWindow.h"
#include "tests/engine/ui/draw/DrawFixture.h"

namespace {

class UiOverlayTest : public DrawFixture {
 protected:
  // Moves ImGui's pointer to the middle of `button`, presses and releases it over two frames.
  void Click(const engine::DebugPanelWindow::OptionButton& button) {
    // Each step gets its own frame because ImGui works out hovering and clicks while a frame is
    // built: the button must be hovered before the press, and it fires on the release.
    overlay->OnPointerMoved((button.minX + button.maxX) * 0.5f, (button.minY + button.maxY) * 0.5f);
    DrawFrame();
    overlay->OnPointerButton(true);
    DrawFrame();
    overlay->OnPointerButton(false);
    DrawFrame();
  }
};

struct Cheats final : engine::DebugOptionsContainer {
  explicit Cheats(int& counter) {
    // The option holds a reference to the caller's counter, so the counter must outlive any call
    // to the option.
    AddOption("+ Currency", "AddSoftCurrency", [&counter] { ++counter; });
    // Throws on purpose, to show that an option's exception ends up in the log and does not escape
    // from the frame.
    AddOption("Broken", "Throw", [] { throw std::runtime_error("no profile"); });
  }
};

TEST_F(UiOverlayTest, PressingAPanelButtonCallsItsOptionAndAFailureIsLogged) {
  int calls = 0;
  engine::DebugPanel::AddOptions(std::make_shared<Cheats>(calls));
  overlay->Panel().SetOpen(true);
  // The list of buttons is read after a frame with the panel open, since their rectangles come
  // from the layout of that frame.
  DrawFrame();
  const auto& buttons = overlay->Panel().Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].option->name, "AddSoftCurrency");
  EXPECT_FALSE(overlay->WantsPointer());
  // A copy, because the button is clicked again after the panel has closed, when Buttons() is
  // empty.
  const engine::DebugPanelWindow::OptionButton add = buttons[0];
  Click(add);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(overlay->WantsPointer());  // the pointer rests on the panel
  Click(overlay->Panel().Buttons()[1]);
  ASSERT_FALSE(LogLines().Entries().empty());
  // The log names the option by both strings given to AddOption, joined by a slash, followed by
  // the exception's text.
  EXPECT_NE(LogLines().Entries().back().message.find("Broken/Throw' failed: no profile"),
            std::string::npos);
  // Closed, the panel draws nothing and takes no pointer.
  overlay->Panel().Toggle();
  // Clicks where the button used to be; the counter must stay at 1.
  Click(add);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(overlay->Panel().Buttons().empty());
  EXPECT_FALSE(overlay->WantsPointer());
}

TEST_F(UiOverlayTest, TheReadoutAveragesTheRecentFrames) {
  engine::DebugPanelWindow& panel = overlay->Panel();
  for (std::size_t i = 0; i < engine::DebugPanelWindow::kFrameHistory; ++i) panel.AddFrame(0.01f);
  panel.AddFrame(0.05f);  // pushes the oldest out
  // The history now holds kFrameHistory - 1 frames of 0.01 s and one of 0.05 s, and the divisor is
  // still kFrameHistory.
  EXPECT_NEAR(panel.AverageFrameSeconds(),
              (0.01f * (engine::DebugPanelWindow::kFrameHistory - 1) + 0.05f) /
                  engine::DebugPanelWindow::kFrameHistory,
              1e-6f);
  EXPECT_FLOAT_EQ(panel.WorstFrameSeconds(), 0.05f);
}

TEST_F(UiOverlayTest, WorldLabelsAreDrawnWhereTheCameraSeesThemAndNotBehindIt) {
  // The camera keeps its default pose at the origin and looks along +z, so z = 10 is in view and z
  // = -10 is behind it.
  engine::SceneObject& eye = engine::Scene::Current().CreateObject("Camera");
  auto& camera = eye.AddComponent<engine::Camera>();
  engine::SceneObject& ahead = engine::Scene::Current().CreateObject("Ahead");
  ahead.transform().SetPosition({1.f, 0.f, 10.f});
  ahead.AddComponent<engine::TextLabel>(
      engine::TextLabelDesc{.text = "12", .color = {1.f, 0.f, 0.f, 1.f}, .size = 1.f});
  engine::SceneObject& behind = engine::Scene::Current().CreateObject("Behind");
  behind.transform().SetPosition({0.f, 0.f, -10.f});
  behind.AddComponent<engine::TextLabel>(
      engine::TextLabelDesc{.text = "99", .color = {0.f, 1.f, 0.f, 1.f}, .size = 1.f});

  const ImDrawList& list = Background(DrawFrame());
  const glm::vec3 at = camera.WorldToScreenPoint({1.f, 0.f, 10.f});
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  int red = 0;
  for (const ImDrawVert& v : list.VtxBuffer) {
    // The two labels differ in colour, so one green vertex is enough to show that the hidden label
    // was drawn.
    EXPECT_NE(v.col, IM_COL32(0, 255, 0, 255)) << "the label behind the camera was drawn";
    if (v.col != IM_COL32(255, 0, 0, 255)) continue;
    ++red;
    minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
    minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
  }
  // Two digits with one quad each. The loop's extents mean nothing unless red vertices were found.
  EXPECT_EQ(red, 2 * 4);
  EXPECT_NEAR((minX + maxX) * 0.5f, at.x, 3.f);  // centred on the projected point
  // WorldToScreenPoint counts y from the bottom, the vertices from the top.
  EXPECT_NEAR((minY + maxY) * 0.5f, kHeight - at.y, 4.f);
  // One world unit at ten units' distance: a tenth of the view's height over tan(30 deg) x 2.
  const float letter = kHeight / (2.f * std::tan(glm::radians(30.f))) / 10.f;
  // At distance 10 the view is 2 x 10 x tan(30 deg), about 11.55 units high, so one unit covers
  // kHeight / 11.55 pixels. A digit's quad is lower than the full font size, hence the lower bound
  // of one half.
  EXPECT_GT(maxY - minY, letter * 0.5f);
  EXPECT_LT(maxY - minY, letter * 1.1f);
}

TEST_F(UiOverlayTest, MissingFontFilesFallBackToImGuisFontWithAWarning) {
  // A second overlay beside the fixture's own, with a font path that cannot be opened. It must
  // still measure and draw text.
  engine::UiOverlay fallback({.fonts = {.regular = "/nonexistent/Regular.ttf"}});
  EXPECT_FALSE(fallback.Fonts().HasRealFont());
  EXPECT_GT(fallback.Fonts().TextWidth("abc", 20.f, false), 0.f);
  ASSERT_FALSE(LogLines().Entries().empty());
  EXPECT_NE(LogLines().Entries().back().message.find("/nonexistent/Regular.ttf"),
            std::string::npos);
  // The splash draws its plate and title.
  EXPECT_GT(fallback.DrawSplash(kWidth, kHeight, 0.016f, "Knockline").TotalVtxCount, 4);
}

// The notice stays at the foot of the screen, under the screens' buttons (the lowest ends at
// 85% of the height), and a long reason wraps rather than runs off the side.
TEST_F(UiOverlayTest, TheNoticeWrapsAtTheFootOfTheScreenUntilItIsCleared) {
  const auto vertices = [&] { return Background(DrawFrame()).VtxBuffer.Size; };
  PlaceImage({10.f, 10.f}, {40.f, 40.f}, {0.f, 0.f, 1.f, 1.f});  // something under it
  const int without = vertices();
  overlay->SetNotice(
      "Progress cannot be saved: cannot write /home/someone/.local/share/knockline/Data/"
      "PlayerData.dat.tmp: No space left on device");
  DrawFrame();  // the text's glyphs are ready from the second frame on
  const ImDrawList& list = Background(DrawFrame());
  ASSERT_GT(list.VtxBuffer.Size, without);
  float minY = kHeight, maxY = 0.f;
  for (int i = without; i < list.VtxBuffer.Size; ++i) {
    const ImVec2 at = list.VtxBuffer[i].pos;
    EXPECT_GE(at.x, 0.f);
    EXPECT_LE(at.x, kWidth);
    minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
  }
  EXPECT_GT(minY, kHeight * 0.85f);
  EXPECT_LT(maxY, kHeight);
  EXPECT_GT(maxY - minY, 2.f * kHeight * 0.019f) << "more than one line";

  overlay->SetNotice("");
  EXPECT_EQ(vertices(), without);
}

}  // namespace
