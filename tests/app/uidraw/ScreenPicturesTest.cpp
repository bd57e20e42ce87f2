#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/draw/SoftwareRaster.h"
#include "engine/ui/draw/UiOverlay.h"
#include "game/levels/Level.h"
#include "tests/support/game/GameScenario.h"

namespace {

// The screens of the game drawn as the window draws its UI, over a plain sky colour standing in
// for the 3D picture. Each shown button must show its plate where the pointer hits it. With
// KNOCKLINE_UI_PICTURES=DIR set, the pictures are also written there as PNG files to look at.
class ScreenPicturesTest : public GameScenario {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;
  static constexpr glm::vec4 kSky{0.55f, 0.78f, 0.95f, 1.f};

  void Start() {
    StartGame({2, 1, 1, 0});
    engine::Screen::SetSize(kWidth, kHeight);
    overlay = std::make_unique<engine::UiOverlay>();
  }
  void TearDown() override {
    overlay.reset();
    GameScenario::TearDown();
  }

  engine::SoftwareRaster Picture(const std::string& name) {
    engine::SoftwareRaster raster(kWidth, kHeight, kSky);
    raster.Draw(overlay->Draw(kWidth, kHeight, 1.f / 60.f));
    if (const char* dir = std::getenv("KNOCKLINE_UI_PICTURES")) {
      std::filesystem::create_directories(dir);
      const std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
      EXPECT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, raster.Rgba().data(), kWidth * 4),
                0)
          << path;
    }
    return raster;
  }

  // The button's middle is drawn, and not in the sky's colour.
  void ExpectDrawn(const engine::SoftwareRaster& raster, const std::string& button) {
    SCOPED_TRACE(button);
    const engine::UiRect::Rect rect = ButtonRect(button);
    const glm::vec2 middle = (rect.min + rect.max) * 0.5f;
    const glm::vec4 pixel =
        raster.Pixel(static_cast<int>(middle.x), kHeight - 1 - static_cast<int>(middle.y));
    EXPECT_GT(glm::length(glm::vec3(pixel) - glm::vec3(kSky)), 0.1f);
  }

  std::unique_ptr<engine::UiOverlay> overlay;
};

TEST_F(ScreenPicturesTest, EachScreenDrawsItsButtonsWhereTheyAreHit) {
  Start();
  RunFor(0.5f);
  ExpectDrawn(Picture("lobby"), "Play");
  PressButton("Play");
  RunFor(1.f);
  Picture("hud");
  ASSERT_TRUE(RunUntil([&] { return PublishedCount("LevelComplete") == 1; }, 20.f));
  RunFor(1.5f);
  ExpectDrawn(Picture("win"), "Continue");
  PressButton("Continue");
  RunFor(0.5f);
  Picture("coins");
  RunFor(3.f);
  PressButton("Play");
  RunFor(0.5f);
  Stage().FailThisLevel();
  RunFor(1.f);
  const engine::SoftwareRaster fail = Picture("fail");
  ExpectDrawn(fail, "Restart");
  ExpectDrawn(fail, "Lobby");
}

TEST_F(ScreenPicturesTest, SettingsAndTheRatingPanelDrawTheirControls) {
  Start();
  RunFor(0.5f);
  PressButton("Settings Button");
  RunFor(0.5f);
  const engine::SoftwareRaster settings = Picture("settings");
  ExpectDrawn(settings, "Vibration");
  ExpectDrawn(settings, "Rate Us Button");
  PressButton("Rate Us Button");
  RunFor(1.5f);
  const engine::SoftwareRaster rating = Picture("rateus");
  ExpectDrawn(rating, "Rate Button");
}

}  // namespace
