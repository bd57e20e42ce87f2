/*
 * Builds the scene the screen cases run in and drives it through frames, injected touches and
 * signals. SetUp starts a headless host, builds the four screens on one canvas and subscribes
 * recorders; the helpers advance game time or fire signals, and the recorders fill the lists the
 * cases read. TearDown ends the subscriptions first, then the host, then the base class.
 */
#include "tests/game/ui/screens/ScreensFixture.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/update/InstallUpdateSystems.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/screens/ScreenBuilder.h"

void ScreensFixture::SetUp() {
  CleanStartTest::SetUp();
  _host = std::make_unique<engine::HeadlessHost>(engine::HostOptions{.dataDir = _data.Path()});
  // Installed ahead of Start, whose callback builds the screens, so the profile and the update
  // systems are in place by then.
  InstallPlayerProfile();
  InstallUpdateSystems();
  _host->Start([this](engine::Scene& scene) {
    scene.CreateObject("Pools").AddComponent<GenericPooler>();
    engine::SceneObject& canvas = ScreenBuilder::BuildScreensCanvas(scene).sceneObject();
    lobby = &ScreenBuilder::BuildLobbyScreen(canvas);
    hud = &ScreenBuilder::BuildGameScreen(canvas);
    win = &ScreenBuilder::BuildWinScreen(canvas);
    fail = &ScreenBuilder::BuildFailScreen(canvas);
  });
  const auto note = [this](const char* name) {
    char when[32];
    std::snprintf(when, sizeof when, "@%.3f", engine::Time::GameTime());
    published.push_back(name + std::string(when));
  };
  _subscriptions.push_back(Hub::GameStarted.Subscribe([note] { note("GameStarted"); }));
  _subscriptions.push_back(Hub::LoadLevel.Subscribe([note] { note("LoadLevel"); }));
  _subscriptions.push_back(Hub::ShowRateUs.Subscribe([this, note](const RateUsRequest& request) {
    note("ShowRateUs");
    rateUsRequests.push_back(request);
  }));
  Step();  // the screens' first frame
}

void ScreensFixture::TearDown() {
  // The handlers capture this, so they end before the scene goes and record nothing from its
  // teardown.
  _subscriptions.clear();
  _host.reset();  // tears the scene down: nothing may still be registered for updates
  EXPECT_FALSE(LogLines().Contains("destroyed while still registered"));
  CleanStartTest::TearDown();
}

bool ScreensFixture::RunUntilTrue(const std::function<bool()>& done, float seconds) {
  const float end = engine::Time::GameTime() + seconds;
  // The condition is asked before the first frame and once more after the last, so one that
  // already holds costs no frame. The limit is checked between frames and counts game time.
  while (!done()) {
    if (engine::Time::GameTime() >= end) return false;
    Step();
  }
  return true;
}

// Only a position is injected; the button itself is never called. A hidden, covered or spent
// button can therefore miss the press, which several cases rely on.
void ScreensFixture::Press(const engine::Button& button) {
  const engine::UiRect::Rect rect = button.GetComponent<engine::UiRect>()->ScreenRect();
  const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
  engine::Input::InjectPointerDown(centre);
  engine::Input::InjectPointerUp(centre);
  Step();
}

// The payload carries levelData as a bare pointer, so the caller keeps the level alive while the
// screens may read it.
void ScreensFixture::Announce(int visualLevelIndex, LevelData* levelData) {
  SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{.ActualLevelIndex = visualLevelIndex,
                                                               .VisualLevelIndex = visualLevelIndex,
                                                               .LevelData = levelData});
  SignalExt::Fire(Hub::RequestLobbyTransition);
}

PlayerBody& ScreensFixture::MakeBody() {
  return *engine::Instantiate(_templates.Body()).GetComponent<PlayerBody>();
}
