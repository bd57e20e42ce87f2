/*
 * Plays the game the way a player would, frame by frame, and gives tests handles on what came of
 * it. StartGame has to run first, because the lookups and the steering reach through `game`
 * without checking it. Input goes in as injected pointer events that wait for the next Step, and
 * signals come back through the subscriptions Record makes, which fill the lists tests compare.
 * Waiting is built on RunUntil, and stage lookups start from Stage. A missing button, stage or
 * strongest body throws, so a case stops there instead of following a null pointer.
 */
#include "tests/support/game/GameScenario.h"

#include <algorithm>
#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/levels/LevelController.h"
#include "game/obstacles/Enemy.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerContainer.h"
#include "game/player/PlayerController.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/screens/SplashScreenBlocker.h"
#include "tests/support/game/Pilot.h"

void GameScenario::TearDown() {
  // The recorders capture `this` and go first, so what the game publishes while it is torn down is
  // not recorded. The log is read after the game is gone, to cover its destruction too, but before
  // the base class cleans up.
  _subscriptions.clear();
  game.reset();
  // The frame loop logs what its hooks throw and goes on: a scenario logs no warning or error.
  for (const engine::LogEntry& line : LogLines().Entries())
    if (line.level != engine::LogLevel::Info) ADD_FAILURE() << "logged: " << line.message;
  CleanStartTest::TearDown();
}

void GameScenario::StartGame(std::vector<int> bodies, int currentLevel,
                             const std::filesystem::path& content) {
  game = std::make_unique<HeadlessGame>(
      GameOptions{.content = content, .dataDir = _data.Path(), .debugUi = debugUi});
  // The profile has loaded; the stage driver reads it when the first frame starts it.
  PlayerProfile::SetBodies(std::move(bodies));
  PlayerProfile::SetCurrentLevel(currentLevel);
  // Subscribes before the first frame, because that frame already announces the stage and its
  // lobby; later the records would lack both.
  Record();
  Step();
  const engine::SceneObject& splash = game->Scene().splashScreenBlocker->sceneObject();
  if (!RunUntil([&] { return !splash.ActiveSelf(); }, 1.f))
    throw std::logic_error("the splash blocker still holds the touches after a second");
}

void GameScenario::Record() {
  _subscriptions.push_back(
      Hub::LevelGenerationCompleted.Subscribe([this](const LevelMetaData& meta) {
        Note("LevelGenerationCompleted");
        announced.push_back(meta);
      }));
  _subscriptions.push_back(
      Hub::RequestLobbyTransition.Subscribe([this] { Note("RequestLobbyTransition"); }));
  // Counted apart from `published`, so that SteerUntil can notice a completion by comparing two
  // numbers.
  _subscriptions.push_back(Hub::LevelComplete.Subscribe([this] {
    Note("LevelComplete");
    ++_completions;
  }));
  _subscriptions.push_back(Hub::LoadLevel.Subscribe([this] { Note("LoadLevel"); }));
  _subscriptions.push_back(
      Hub::UpdateStrongest.Subscribe([this](PlayerBody* body) { newStrongest.push_back(body); }));
}

void GameScenario::Note(const char* name) {
  published.push_back(std::string(name) + "@" + std::to_string(engine::Time::FrameCount()));
}

// The "@" belongs to the match, so a name does not count a longer one that starts with it:
// "LoadLevel" matches "LoadLevel@12" but would not match "LoadLevelAgain@12". Passing 0 to rfind
// tests the start of the entry only.
int GameScenario::PublishedCount(const std::string& name) const {
  return static_cast<int>(std::count_if(published.begin(), published.end(), [&](const auto& p) {
    return p.rfind(name + "@", 0) == 0;
  }));
}

// The condition is tested before the clock, so no frame runs when it already holds, and one that
// comes true on the last frame still counts. It is called once between frames, which lets
// SteerUntil steer from inside it.
bool GameScenario::RunUntil(const std::function<bool()>& done, float seconds) {
  const float end = engine::Time::GameTime() + seconds;
  while (!done()) {
    if (engine::Time::GameTime() >= end) return false;
    Step();
  }
  return true;
}

void GameScenario::PressPlay() { SignalExt::Fire(Hub::GameStarted); }

namespace {
// Depth first, parent before children. An inactive object hides its whole subtree, while one with
// the right name but no Button does not end the search: its children are still tried.
const engine::Button* ShownButton(const engine::SceneObject& object, const std::string& name) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (object.Name() == name)
    if (const auto* button = object.GetComponent<engine::Button>()) return button;
  for (int i = 0; i < object.ChildCount(); ++i)
    if (const engine::Button* found = ShownButton(object.Child(i), name)) return found;
  return nullptr;
}
}  // namespace

engine::UiRect::Rect GameScenario::ButtonRect(const std::string& name) const {
  const engine::Button* button = ShownButton(game->Scene().screensCanvas->sceneObject(), name);
  if (!button) throw std::logic_error("no button '" + name + "' is shown");
  return button->GetComponent<engine::UiRect>()->ScreenRect();
}

void GameScenario::PressButton(const std::string& name) {
  const engine::UiRect::Rect rect = ButtonRect(name);
  const glm::vec2 middle = (rect.min + rect.max) * 0.5f;
  // Both events are queued before the one Step, so a single frame takes the whole click.
  engine::Input::InjectPointerDown(middle);
  engine::Input::InjectPointerUp(middle);
  Step();
}

void GameScenario::FingerDown() { engine::Input::InjectPointerDown(_fingerStart); }
// The offset counts from the point of the press, not from the last move, so repeating a move
// leaves the finger where it is.
void GameScenario::FingerMove(glm::vec2 offset) {
  engine::Input::InjectPointerMove(_fingerStart + offset);
}
void GameScenario::FingerUp() { engine::Input::InjectPointerUp(_fingerStart); }
float GameScenario::JoystickRadius() const { return game->Scene().floatingJoystick->Radius(); }

bool GameScenario::SteerUntil(float x, float z) {
  PlayerBody& runner = *game->Scene().playerController->SteeredBody();
  // Completions from before this call must not end the steering, so only a change from this value
  // does.
  const int completions = _completions;
  // At the start speed, the slowest a body runs, with a second to spare.
  const float seconds =
      (z - runner.transform().Position().z) / (10.f * game->Content().squad.startSpeed) + 1.f;
  // RunUntil also returns true when the level completes, hence the second look at z. The limit for
  // 30 units at a startSpeed of 1 is 30 / 10 + 1 = 4 seconds.
  return RunUntil(
             [&] {
               const glm::vec3 at = runner.transform().Position();
               if (at.z > z || _completions != completions) return true;
               // A body at x 0.2 steering for lane 0 gets (0 - 0.2) * 2 = -0.4, which puts the
               // finger 0.4 of the radius to the left for the coming frame.
               const float push = PushTowards(x, at.x);
               FingerMove({push * JoystickRadius(), 0.f});
               return false;
             },
             seconds) &&
         runner.transform().Position().z > z;
}

glm::vec2 GameScenario::ScreenPointOf(const PlayerBody& body) const {
  return glm::vec2(
      game->Scene().mainCamera->WorldToScreenPoint(body.BodyCollider()->GetBounds().center));
}

void GameScenario::Drag(glm::vec2 from, glm::vec2 to, int frames) {
  engine::Input::InjectPointerDown(from);
  Step();
  // Starts at 1 because the press has had its own frame at `from`. From x 100 to 500 in 8 frames
  // the moves land on 150, 200 and so on up to 500.
  for (int i = 1; i <= frames; ++i) {
    engine::Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / frames));
    Step();
  }
  Step();
  engine::Input::InjectPointerUp(to);
  Step();
}

Level& GameScenario::Stage() const {
  Level* stage = game->Scene().levelController->CurrentStage();
  if (!stage) throw std::logic_error("no stage is built");
  return *stage;
}

// Finds the definition by the template the stage was built from; the same index serves both lists,
// so templates and content stages must keep the same order.
const StageDef& GameScenario::StageDefinition() const {
  for (std::size_t i = 0; i < game->Templates().Stages().size(); ++i)
    if (Stage().sceneObject().SourceTemplate() == game->Templates().Stages()[i].stage)
      return game->Content().stages[i];
  throw std::logic_error("the stage was built from no stage template");
}

const std::vector<PlayerBody*>& GameScenario::Squad() const {
  return game->Scene().playerContainer->SpawnedBodies();
}

PlayerBody& GameScenario::Strongest() const {
  PlayerBody* strongest = Stage().Strongest();
  if (!strongest) throw std::logic_error("no body is placed");
  return *strongest;
}

// A row out of range throws through at(), and an enemy object missing from the stage throws in
// StageObject.
std::vector<Enemy*> GameScenario::JointEnemiesAt(std::size_t row, float x) const {
  const RowDef& def = StageDefinition().rows.at(row);
  const auto enemyAt = [&](int index) {
    return StageObject({"Rows", "Row " + std::to_string(row), "Enemy " + std::to_string(index)})
        .GetComponent<Enemy>();
  };
  for (const JointPair& joint : def.joints) {
    const float a = def.enemies[static_cast<std::size_t>(joint[0])].x;
    const float b = def.enemies[static_cast<std::size_t>(joint[1])].x;
    // A joint may name its right enemy first, hence min and max. Both ends count: for enemies at
    // -2 and 0, x = 0 still meets this joint, even if the next one starts there.
    if (std::min(a, b) <= x && x <= std::max(a, b)) return {enemyAt(joint[0]), enemyAt(joint[1])};
  }
  return {};
}

// Walks down one name at a time from the stage's own object, which is also the result for an empty
// path.
engine::SceneObject& GameScenario::StageObject(const std::vector<std::string>& path) const {
  engine::SceneObject* object = &Stage().sceneObject();
  for (const std::string& name : path) {
    object = object->FindChild(name);
    if (!object) throw std::logic_error("the stage has no object '" + name + "' on that path");
  }
  return *object;
}
