#include "game/ui/progress/ProgressBarSegment.h"

#include "engine/core/SceneObject.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/ui/progress/ProgressBarUI.h"

void ProgressBarSegment::SetValue(float fillAmount, bool isInstant) {
  Bar().ProgressChanged(fillAmount, isInstant);
}

void ProgressBarSegment::AttachTo(engine::Transform& parent) {
  engine::SceneObject& self = sceneObject();
  engine::SceneObject& target = parent.sceneObject();
  if (self.Parent() == &target) {
    // Already a child (segments wait in their pool under the row): a hop out and back makes
    // it the last child, so the row's order is the list's. Under a parent that is switched off
    // the hop would wake it at the root for a moment, so it hops switched off.
    const bool hopsSwitchedOff = self.ActiveSelf() && !target.ActiveInHierarchy();
    if (hopsSwitchedOff) self.SetActive(false);
    self.SetParent(nullptr, true);
    self.SetParent(&target, true);
    if (hopsSwitchedOff) self.SetActive(true);
  } else {
    self.SetParent(&target, true);
  }
  engine::Transform& t = transform();
  t.SetLocalPosition(glm::vec3(0.f));
  t.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  t.SetLocalScale(glm::vec3(1.f));
}

void ProgressBarSegment::Awake() { RequireField(*this, _progressBar, "_progressBar"); }

ProgressBarUI& ProgressBarSegment::Bar() const { return *_progressBar; }

void ProgressBarSegment::Commission() { sceneObject().SetActive(true); }

void ProgressBarSegment::Decommission() {
  sceneObject().SetActive(false);
  PoolingExt::ReturnToPool(*this);
}
