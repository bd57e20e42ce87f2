/*
 * Switches the joystick on for the run and keeps its drawing area between the HUD's bars. Switch
 * changes the joystick and the frame updates together, and each update recomputes the area in
 * FollowBars, so a moved bar or a changed safe area needs no signal.
 */
#include "game/ui/screens/JoystickFrame.h"

#include <algorithm>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"

void JoystickFrame::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _joystick, "_joystick");
  RequireField(*this, _safeArea, "_safeArea");
  for (std::size_t i = 0; i < _bars.size(); ++i)
    RequireField(*this, _bars[i], "_bars[" + std::to_string(i) + "]");
  Hub::GameStarted.Subscribe([this] { Switch(true); }).AddTo(token);
  Hub::LevelComplete.Subscribe([this] { Switch(false); }).AddTo(token);
  Hub::LevelFailed.Subscribe([this] { Switch(false); }).AddTo(token);
  Switch(false);
}

void JoystickFrame::Switch(bool on) {
  _joystick->SetEnabled(on);
  if (!on) return UpdateSystemExt::StopUpdate(*this);
  FollowBars();
  UpdateSystemExt::StartUpdate(*this);
}

void JoystickFrame::OnSystemUpdate(float) { FollowBars(); }

void JoystickFrame::FollowBars() {
  const engine::UiRect::Rect safe = _safeArea->ScreenRect();
  const float middle = (safe.min.y + safe.max.y) * 0.5f;
  float bottom = safe.min.y;
  float top = safe.max.y;
  for (const engine::UiRect* bar : _bars) {
    const engine::UiRect::Rect r = bar->ScreenRect();
    // A bar's centre decides its side, and a centre exactly in the middle counts as upper. For a
    // safe area from 0 to 1900 and upper bars starting at 1400 and 1500, top becomes 1400 and
    // bottom stays 0.
    if ((r.min.y + r.max.y) * 0.5f < middle)
      bottom = std::max(bottom, r.max.y);
    else
      top = std::min(top, r.min.y);
  }
  // Tall bars can push bottom above top; the height is then 0, not negative.
  _joystick->SetShowArea({{safe.min.x, bottom}, {safe.max.x - safe.min.x, std::max(0.f, top - bottom)}});
}

void JoystickFrame::OnDisable() { UpdateSystemExt::StopUpdate(*this); }
