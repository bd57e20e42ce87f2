#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "framework/signals/Signal.h"

namespace engine {
class Collider;
class DestroyNotifier;
}  // namespace engine

class PlayerBody;

// A body's part in merging, beside its PlayerBody: remembers the body's level and its place
// in the lobby, lets the merge logic pick it up and put it back, and performs the level-up of
// a merge, writing it into the profile's saved body levels.
//
// Subscribes when created, for its lifetime (_ltt): the body's levelSet, then SetNewCollider.
class Mergeable : public engine::Component {
 public:
  struct Wiring {
    PlayerBody* playerBody = nullptr;           // on this object; found there when unset
    engine::Collider* mergeCollider = nullptr;  // what the pick ray meets; the body's when unset
  };

  explicit Mergeable(const Wiring& wiring)
      : playerBody(wiring.playerBody), mergeCollider(wiring.mergeCollider) {}

  Signal<> Merged;   // a merge raised this body: published after the level-up
  Signal<> Refused;  // this body, held, was dropped on a body it cannot merge with

  int level = 0;  // the model index last set, raised by LevelUp
  engine::DestroyNotifier* _ltt = nullptr;

  engine::Collider* MergeCollider() const { return mergeCollider; }

  glm::vec3 PlaceCoordinates() const { return _placeCoordinates; }  // world

  // Switches mergeCollider off, so the pick ray passes through to what lies under the body.
  void PickThisUp();
  // Back to the place, mergeCollider on again.
  void Drop();
  // The dragged half of a merge: its saved level goes and its object is deactivated. The body
  // stays taken from its pool until the level is loaded again.
  void MergeAway();
  // The kept half: one level up, in the saved list and on the body.
  void LevelUp();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void TakePlace();

  PlayerBody* playerBody;
  engine::Collider* mergeCollider;

  glm::vec3 _placeCoordinates{0.f};
};
