#include "game/ui/tutorial/MovingTutorial.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/update/UpdateSystemExt.h"
#include "game/ui/tutorial/Swing.h"

void MovingTutorial::Awake() {
  if (!tutorialRoot || !pointer || !leftPoint || !rightPoint)
    throw std::logic_error(engine::ComponentName(*this) +
                           "tutorialRoot, pointer, leftPoint or rightPoint is not set");
  _firstPos = leftPoint->LocalPosition();
  _secondPos = rightPoint->LocalPosition();
  _startPos = pointer->LocalPosition();
}

void MovingTutorial::OnEnable() {
  tutorialRoot->SetActive(true);
  pointer->SetLocalPosition(_startPos);
  UpdateSystemExt::StartUpdate(*this);
}

void MovingTutorial::OnSystemUpdate(float) {
  pointer->SetLocalPosition(SwingPosition(_firstPos, _secondPos, engine::Time::GameTime(), speed));
  if (engine::Input::PointerDown()) {
    UpdateSystemExt::StopUpdate(*this);
    tutorialRoot->SetActive(false);
  }
}

void MovingTutorial::OnDisable() { UpdateSystemExt::StopUpdate(*this); }
void MovingTutorial::OnDestroy() { UpdateSystemExt::StopUpdate(*this); }
