/*
 * Adds each offset in world axes to its point's position, then mixes the two; all three references
 * must be set at creation.
 */
#include "game/ui/tweeners/ABMover.h"

void ABMover::Awake() {
  Require(_target, "_target");
  Require(_pointA, "_pointA");
  Require(_pointB, "_pointB");
}

void ABMover::OnEnable() {
  if (_autoRun) DoB();
}

void ABMover::Apply(float progress) {
  const glm::vec3 a = Require(_pointA, "_pointA").transform().Position() + _offsetA;
  const glm::vec3 b = Require(_pointB, "_pointB").transform().Position() + _offsetB;
  Require(_target, "_target").transform().SetPosition(glm::mix(a, b, progress));
}
