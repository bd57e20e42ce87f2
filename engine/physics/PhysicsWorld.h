#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/TriggerTracker.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {
class Collider;
class ConeTwistLink;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

// The process's physics world: owns the Bullet world, keeps the colliders and rigid bodies
// that are in it, and runs each physics step from the frame loop (simulation in the
// PhysicsSimulation slot, trigger calls in PhysicsEvents). Created on first use; reset
// between tests with the other static services. Main thread only.
//
// Each step: transforms moved since the last step go to Bullet (kinematic bodies travel,
// static colliders and dynamic bodies are placed), Bullet steps once, dynamic bodies' poses go
// back to their transforms, and the overlaps are compared with the last step's.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  static void Reset();

  btDiscreteDynamicsWorld& Bullet();

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // Mass, flags, damping, constraints, gravity switch; `rejoin` when the kinematic switch
  // changed (Bullet must see the body join again).
  void ApplyBodySettings(Rigidbody& body, bool rejoin);
  void RebuildBodyShape(Rigidbody& body);
  // The body goes where its transform is now, at once.
  void Teleport(Rigidbody& body);
  // An enabled link joins the Bullet world whenever both its bodies are in it.
  void AddLink(ConeTwistLink& link);
  void RemoveLink(ConeTwistLink& link);
  // A body being destroyed: the links that hold it let go of it for good.
  void ForgetLinksOf(Rigidbody& body);

  void SyncTransforms();
  void Step(float deltaTime);
  void DispatchTriggerEvents() { _triggers.Dispatch(); }

  glm::vec3 Gravity() const { return _gravity; }
  void SetGravity(glm::vec3 gravity);
  bool LayersCollide(int a, int b) const {
    assert(AreLayers(a, b) && "PhysicsWorld: layers are 0 to 31");
    return (_masks[a] >> b) & 1u;
  }
  void SetLayersCollide(int a, int b, bool collide);
  bool QueriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

  // The collider behind a Bullet object; `part` is the child index of a body's compound
  // shape (-1 when Bullet gives none). Nullptr when none matches.
  static Collider* ColliderOf(const btCollisionObject& object, int part);
  // Layer bits a cast may find on the object (for a body: its parts' layers).
  static std::uint32_t CastLayers(const btCollisionObject& object);
  // The collider's shape frame for its object's world matrix: the collider's centre, the
  // object's rotation, the absolute world scale.
  static Pose ShapePose(const Collider& collider, const glm::mat4& objectMatrix);

 private:
  struct BulletParts;
  struct Service;

  PhysicsWorld();
  void ResetState();
  void SyncIn();
  void SyncOut();
  bool EnsureShape(Collider& collider, glm::vec3 scale);
  void Rejoin(btCollisionObject& object, int layer);
  void AddStandalone(Collider& collider, Rigidbody* body);
  bool PartsMoved(Rigidbody& body) const;
  void JoinLink(ConeTwistLink& link);   // when both its bodies are in the world
  void LeaveLink(ConeTwistLink& link);  // when it is in it
  static bool Holds(const ConeTwistLink& link, const Rigidbody& body);
  // Order is not kept: the last entry takes the removed one's slot.
  template <class T>
  static void SwapRemove(std::vector<T*>& list, T& item);

  std::unique_ptr<BulletParts> _bullet;
  std::vector<Rigidbody*> _bodies;
  std::vector<Collider*> _colliders;   // those with their own Bullet object
  std::vector<ConeTwistLink*> _links;  // the enabled ones, in the Bullet world or waiting
  std::vector<Collider*> _below;       // AddBody's scratch, capacity kept
  std::vector<Collider*> _leaving;     // RemoveBody's scratch, capacity kept
  struct PoseWrite {
    int depth;  // ancestors of the body's object
    Rigidbody* body;
  };
  std::vector<PoseWrite> _poseWrites;  // SyncOut's scratch, capacity kept
  std::vector<Pose> _partPoses;        // RebuildBodyShape's scratch, capacity kept
  TriggerTracker _triggers;
  static constexpr bool AreLayers(int a, int b) { return a >= 0 && a < 32 && b >= 0 && b < 32; }

  std::array<std::uint32_t, 32> _masks;  // per layer: the layers it meets
  glm::vec3 _gravity;
  bool _queriesHitTriggers = true;
  Subscription _simulationHook;
  Subscription _eventsHook;
};

}  // namespace engine::physics
