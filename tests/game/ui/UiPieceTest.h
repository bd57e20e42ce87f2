#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/update/InstallUpdateSystems.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

// One UI piece of the game on a canvas of a headless host, with the player profile (on a data
// folder of the case's own) and the update systems; pieces built in a case are created at once.
// Buttons are pressed as a finger would, at their place on the screen.
class UiPieceTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    host = std::make_unique<engine::HeadlessHost>(engine::HostOptions{.dataDir = _data.Path()});
    InstallPlayerProfile();
    InstallUpdateSystems();
    host->Start([this](engine::Scene& scene) {
      canvas = &scene.CreateObject("Canvas");
      canvas->AddComponent<engine::Canvas>();
    });
    host->Step();
  }
  void TearDown() override {
    host.reset();
    EXPECT_FALSE(LogLines().Contains("destroyed while still registered"));
    CleanStartTest::TearDown();
  }

  void Step(int frames = 1) { host->Step(frames); }
  void RunFor(float seconds) { host->RunFor(seconds); }

  // A finger down and up on the button's centre, then the frame that takes the click.
  void Press(const engine::Button& button) {
    const engine::UiRect::Rect rect = button.GetComponent<engine::UiRect>()->ScreenRect();
    const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
    engine::Input::InjectPointerDown(centre);
    engine::Input::InjectPointerUp(centre);
    Step();
  }

  std::unique_ptr<engine::HeadlessHost> host;
  engine::SceneObject* canvas = nullptr;

 private:
  testsupport::ScratchFolder _data{"knockline-ui-piece"};
};
