#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/HeadlessGame.h"
#include "engine/core/Subscription.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Payloads.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

class Enemy;
class Level;
class PlayerBody;
struct RowDef;
struct StageDef;

// The game composed from content on the headless host, driven as a player would: a saved
// squad and level, the play signal, a finger on the screen. Each case has a data folder of its
// own; the default content unless a case gives another folder.
class GameScenario : public testsupport::CleanStartTest {
 protected:
  void TearDown() override;

  // Starts the game with this save, then runs its first frame, which builds the stage of
  // `currentLevel` and announces its lobby, and the frames after it until the splash blocker
  // lets touches through (0.1 s on the headless host, which shows no splash).
  void StartGame(std::vector<int> bodies, int currentLevel = 0,
                 const std::filesystem::path& content = KNOCKLINE_CONTENT_DIR);
  void Step(int frames = 1) { game->Step(frames); }
  void RunFor(float seconds) { game->RunFor(seconds); }
  // Runs whole frames until `done` holds, for at most `seconds`; whether it came to hold.
  bool RunUntil(const std::function<bool()>& done, float seconds);

  void PressPlay();  // what the lobby's play button publishes
  // A finger down and up in the middle of the shown button of that name on the screens'
  // canvas ("Play", "Continue", "Restart", "Lobby"), then the frame that takes the click.
  // Fails the case when no such button is shown.
  void PressButton(const std::string& name);
  // The screen rectangle (pixels) of the shown button of that name; throws when none is.
  engine::UiRect::Rect ButtonRect(const std::string& name) const;
  // A finger down on the joystick's area, moved by `offset` pixels (x right, y up), held;
  // each applies at the next frame's input poll.
  void FingerDown();
  void FingerMove(glm::vec2 offset);
  void FingerUp();
  float JoystickRadius() const;
  // The steered body driven as a player drives it, the finger already down: the joystick
  // pushes it towards the lane `x` each frame until its feet have passed `z`. False when the
  // run ended first (the body stopped).
  bool SteerUntil(float x, float z);

  // Where the main camera shows a body: the middle of the collider that stands for it, in
  // screen pixels.
  glm::vec2 ScreenPointOf(const PlayerBody& body) const;
  // The primary pointer down at `from`, moved to `to` in `frames` even steps of one frame
  // each, held there one frame, then up: frames + 3 frames in all.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 8);

  Level& Stage() const;  // the stage now built
  const StageDef& StageDefinition() const;
  const std::vector<PlayerBody*>& Squad() const;  // the bodies placed on the stage
  PlayerBody& Strongest() const;
  // The enemies of the row's joint that a body running at `x` meets (the first joint whose
  // two enemies stand on either side of x), in the joint's order; empty where x passes
  // between joints.
  std::vector<Enemy*> JointEnemiesAt(std::size_t row, float x) const;
  engine::SceneObject& StageObject(const std::vector<std::string>& path) const;

  std::unique_ptr<HeadlessGame> game;
  bool debugUi = false;  // set before StartGame: compose the debug scene buttons
  // LevelGenerationCompleted, RequestLobbyTransition, LevelComplete and LoadLevel as they were
  // published, "Name@frame", in order, from the game's start on.
  std::vector<std::string> published;
  int PublishedCount(const std::string& name) const;  // entries of `published` for that name
  std::vector<LevelMetaData> announced;               // each LevelGenerationCompleted record
  std::vector<PlayerBody*> newStrongest;              // each UpdateStrongest, in order

 private:
  void Record();
  void Note(const char* name);

  testsupport::ScratchFolder _data{"knockline-scene"};
  std::vector<engine::Subscription> _subscriptions;
  glm::vec2 _fingerStart{540.f, 600.f};
  int _completions = 0;  // LevelComplete published
};
