#pragma once

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>

#include "app/bot/BotView.h"
#include "engine/input/Input.h"

struct GameScene;

// Plays the composed game as a decent player would, through the engine's input injection
// only, deciding from what BotView shows: in the lobby it merges pairs of equal level
// (strongest first) and presses play; during the run it holds a thumb on the joystick and
// steers for the gates and the weakest joint of each row; it presses continue on the win
// screen, restart on the fail screen, and declines the rate-us request. Not perfect: it aims
// a little off, by an amount drawn from its own random source, so the game's shared source is
// not touched. The same seed gives the same play.
class AutoplayBot {
 public:
  AutoplayBot(const GameScene& scene, std::uint32_t seed);

  // Looks at the screen and injects this frame's input; call before each frame.
  void BeforeFrame();

 private:
  struct Pending {
    int frames;  // frames to wait, after the one before it, before injecting
    engine::InputEvent event;
  };

  void Steer(const BotView::Runner& runner);
  float AimFor(const BotView::Runner& runner);
  bool MergeAPair();
  void Tap(glm::vec2 at);
  void Drag(glm::vec2 from, glm::vec2 to);
  void Later(int frames, engine::InputEvent::Kind kind, glm::vec2 at);
  float Jitter();  // in [-1, 1]

  BotView _view;
  std::deque<Pending> _pending;
  int _waitFrames = 0;  // after an action, frames for the screen to answer it
  bool _thumbDown = false;
  bool _runStarted = false;  // a run has been seen and no screen has been left since
  glm::mat4 _lastCamera{0.f};
  bool _playShown = false;
  int _stillFrames = 0;    // frames the view has been at rest
  float _aimedAtZ = -1.f;  // the obstacle the current offset was drawn for
  float _aimOffset = 0.f;
  std::uint64_t _random;
};
