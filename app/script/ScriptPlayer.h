#pragma once

#include <cstddef>
#include <vector>

#include "app/bot/BotView.h"
#include "app/script/InputScript.h"

struct GameScene;

// Plays a read script on the running game, frame by frame: call BeforeFrame before each
// frame. A press waits for its button, for at most kPressWait seconds of game time; a debug
// option that does not exist, or a button that never comes, is a ScriptError naming the line.
class ScriptPlayer {
 public:
  static constexpr float kPressWait = 30.f;

  ScriptPlayer(const GameScene& scene, std::vector<ScriptAction> actions)
      : _view(scene), _actions(std::move(actions)) {}

  void BeforeFrame();
  bool Finished() const { return _next == _actions.size() && !_holding && !_tapUp; }
  bool QuitRequested() const { return _quit; }

 private:
  bool Run(const ScriptAction& action);  // false while it cannot run yet
  glm::vec2 ToScreen(glm::vec2 canvas) const;

  BotView _view;
  std::vector<ScriptAction> _actions;
  std::size_t _next = 0;
  bool _tapUp = false;  // a tap's release is due this frame
  glm::vec2 _tapAt{0.f};
  bool _holding = false;  // a joystick hold under way
  bool _holdPushed = false;
  glm::vec2 _holdPush{0.f};
  float _holdUntil = 0.f;
  bool _quit = false;
};
