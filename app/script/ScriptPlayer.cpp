/*
 * Plays the script by walking one index through the action list and turning the due actions into
 * injected pointer events and debug calls. Each frame first deals with what an earlier action left
 * open, a tap's release or a joystick hold, and spends itself on that. Otherwise it runs due
 * actions in order until one has to wait or leaves something open itself.
 */
#include "app/script/ScriptPlayer.h"

#include <optional>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugPanel.h"
#include "engine/input/Input.h"

namespace {

constexpr glm::vec2 kCanvas{1080.f, 1920.f};

}  // namespace

glm::vec2 ScriptPlayer::ToScreen(glm::vec2 canvas) const {
  // On a 540 x 960 screen the canvas position 540 1200 becomes 270 600.
  return canvas / kCanvas *
         glm::vec2(static_cast<float>(engine::Screen::Width()),
                   static_cast<float>(engine::Screen::Height()));
}

void ScriptPlayer::BeforeFrame() {
  const float now = engine::Time::GameTime();
  if (_tapUp) {
    engine::Input::InjectPointerUp(_tapAt);
    _tapUp = false;
    return;
  }
  if (_holding) {
    // The joystick centres where the thumb goes down; the push follows a frame later.
    if (!_holdPushed) {
      engine::Input::InjectPointerMove(_view.JoystickPlace() + _holdPush * _view.JoystickRadius());
      _holdPushed = true;
      return;
    }
    if (now < _holdUntil) return;
    engine::Input::InjectPointerUp(_view.JoystickPlace());
    _holding = false;
    return;
  }
  // Several due actions can share a frame, but a tap or a hold ends the loop, so its release falls
  // in a later frame.
  while (_next < _actions.size() && _actions[_next].time <= now && !_tapUp && !_holding && !_quit) {
    if (!Run(_actions[_next])) return;
    ++_next;
  }
}

bool ScriptPlayer::Run(const ScriptAction& action) {
  using Kind = ScriptAction::Kind;
  const auto fail = [&](const std::string& what) {
    throw ScriptError("line " + std::to_string(action.line) + ": " + what);
  };
  switch (action.kind) {
    case Kind::Down:
      engine::Input::InjectPointerDown(ToScreen(action.point));
      return true;
    case Kind::Move:
      engine::Input::InjectPointerMove(ToScreen(action.point));
      return true;
    case Kind::Up:
      engine::Input::InjectPointerUp(ToScreen(action.point));
      return true;
    case Kind::Tap:
      _tapAt = ToScreen(action.point);
      engine::Input::InjectPointerDown(_tapAt);
      _tapUp = true;
      return true;
    case Kind::Press: {
      const std::optional<glm::vec2> button = _view.Button(action.name);
      if (!button) {
        // The wait counts from the scripted time, not from the first try: a press at 1.5 fails
        // once game time passes 31.5, even if a long hold before it used up part of that.
        if (engine::Time::GameTime() > action.time + kPressWait)
          fail("the button \"" + action.name + "\" could not be pressed for " +
               std::to_string(static_cast<int>(kPressWait)) + " seconds");
        return false;
      }
      _tapAt = *button;
      engine::Input::InjectPointerDown(_tapAt);
      _tapUp = true;
      return true;
    }
    case Kind::Joystick: {
      engine::Input::InjectPointerDown(_view.JoystickPlace());
      _holding = true;
      _holdPushed = false;
      _holdPush = action.point;
      // Measured from the actual start, so a hold that begins late still lasts its full time.
      _holdUntil = engine::Time::GameTime() + action.seconds;
      return true;
    }
    case Kind::Debug:
      try {
        engine::DebugPanel::Call(action.name);
      } catch (const std::exception& e) {
        fail(e.what());
      }
      return true;
    case Kind::Quit:
      _quit = true;
      return true;
  }
  return true;
}
