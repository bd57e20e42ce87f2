#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Plane.h"
#include "framework/signals/Signal.h"
#include "framework/update/IUpdatable.h"
#include "game/content/SquadTuningDef.h"

namespace engine {
class Camera;
class DestroyNotifier;
class Transform;
}  // namespace engine

class Mergeable;

// Merging in the lobby: the primary pointer picks a body up, drags it over the stage and, on
// release, merges it into a body of the same level under the pointer or puts it back on its
// place. Reads the engine's input only, so a mouse, a finger and injected events drive it
// alike. Registered from Hub::LevelGenerationCompleted to Hub::GameStarted, never while
// disabled; a body still picked when merging stops goes back to its place.
//
// Where its handlers stand in each signal's delivery: app/scene/SignalOrder.h.
class MergeLogic : public engine::Component, public IUpdatable {
 public:
  // Longest pick ray, world units.
  static constexpr float kPickDistance = 250.f;

  struct Wiring {
    engine::Camera* gameCamera = nullptr;  // the camera the lobby is seen through
    engine::LayerMask layerMask;           // the layers the pick ray may hit
  };

  explicit MergeLogic(const Wiring& wiring)
      : gameCamera(wiring.gameCamera), layerMask(wiring.layerMask) {}

  Signal<> Merged;        // two bodies became one, a level up
  Signal<> MergeRefused;  // a body dropped on one of another level, or on one at the maximum

  float offsetToCamera = 1.f;  // world units a dragged body floats towards the camera
  engine::DestroyNotifier* _ltt = nullptr;

  int MaxLevel() const { return _maxLevel; }  // a target at or above it is refused
  Mergeable* PickedObject() const;
  const engine::Plane& DragPlane() const { return _plane; }

  void OnSystemUpdate(float deltaTime) override;

  // What lies under the pointer: the transform hit by the pick ray (a body's, for any of its
  // colliders), or this component's own, which carries no Mergeable, when nothing is hit.
  engine::Transform& CastRay() const;
  // The picked body leaves the squad and `objectToUpdate` gains a level; refused (the picked
  // one publishes Refused and goes back) when `objectToUpdate` is already at the maximum
  // level. A release over a body of another level is refused the same way.
  void Merge(Mergeable& objectToUpdate);
  void ReturnPickedToHisPlace();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // A drop the rules do not allow: the held body's Refused, home, then MergeRefused.
  void Refuse();
  void StartMerging();
  void StopMerging();
  void PickUp();
  void DragPicked();
  void Release();

  engine::Camera* gameCamera;
  engine::LayerMask layerMask;
  int _maxLevel = SquadTuningDef{}.maxLevel;
  engine::Weak<Mergeable> _pickedObject;
  engine::Plane _plane;  // horizontal, through the picked body's height when it was picked
};
