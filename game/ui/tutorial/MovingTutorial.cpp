/*
 * Decides on each enable whether the steering hint is due, then swings the pointer by per-frame
 * updates until the joystick reports a direction. _steered is held by the component, so a later
 * enable finds it set and keeps the overlay hidden.
 */
#include "game/ui/tutorial/MovingTutorial.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/FloatingJoystick.h"
#include "game/profile/PlayerProfile.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/ui/tutorial/Swing.h"

void MovingTutorial::Awake() {
  RequireField(*this, tutorialRoot, "tutorialRoot");
  RequireField(*this, pointer, "pointer");
  RequireField(*this, leftPoint, "leftPoint");
  RequireField(*this, rightPoint, "rightPoint");
  RequireField(*this, joystick, "joystick");
  _firstPos = leftPoint->LocalPosition();
  _secondPos = rightPoint->LocalPosition();
  _startPos = pointer->LocalPosition();
}

void MovingTutorial::OnEnable() {
  const bool due = !_steered && PlayerProfile::CurrentLevel() < firstRuns;
  tutorialRoot->SetActive(due);
  if (!due) return;
  // Undoes the offset left by an earlier swing until the next update.
  pointer->SetLocalPosition(_startPos);
  UpdateSystemExt::StartUpdate(*this);
}

void MovingTutorial::OnSystemUpdate(float) {
  // At speed 5 and game time 0.3 the product is 1.5, giving phase 0.5: halfway, on the way back.
  pointer->SetLocalPosition(SwingPosition(_firstPos, _secondPos, engine::Time::GameTime(), speed));
  if (joystick->Direction() != glm::vec2(0.f)) {
    _steered = true;
    UpdateSystemExt::StopUpdate(*this);
    tutorialRoot->SetActive(false);
  }
}

void MovingTutorial::OnDisable() { UpdateSystemExt::StopUpdate(*this); }
void MovingTutorial::OnDestroy() { UpdateSystemExt::StopUpdate(*this); }
