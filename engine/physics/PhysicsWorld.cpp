#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/EngineServices.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticService.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionConfiguration.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ConeTwistLink.h"
#include "engine/physics/FilteringDispatcher.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

constexpr glm::vec3 kDefaultGravity{0.f, -9.81f, 0.f};
constexpr float kMinScale = 1e-4f;  // a zero scale would hand Bullet a degenerate shape

// The shift is unsigned because layer 31 lands on the sign bit of an int.
int LayerBit(int layer) { return static_cast<int>(1u << layer); }

btTransform Frame(const Pose& pose) { return ToBt(pose.position, pose.rotation); }

// Bullet's damping keeps (1 - d)^dt of the velocity per step; ours keeps 1 - drag × dt.
float Damping(float drag) {
  // With a step of 0.02 s, a drag of 1 should keep 0.98 per step: d = 1 - 0.98^50, about 0.636,
  // and Bullet's (1 - d)^0.02 gives 0.98 again. A drag too large for the step keeps 0, so d is 1
  // and the body stops.
  const float keep = std::max(0.f, 1.f - drag * Time::kFixedDeltaTime);
  return std::clamp(1.f - std::pow(keep, 1.f / Time::kFixedDeltaTime), 0.f, 1.f);
}

// Bullet multiplies motion on each axis by these factors, so a frozen axis gets 0 and a free one
// 1.
btVector3 Freedom(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
  return {HasAny(c, x) ? 0.f : 1.f, HasAny(c, y) ? 0.f : 1.f, HasAny(c, z) ? 0.f : 1.f};
}

// The part's matrix relative to the body's object: the local matrices up to it.
glm::mat4 RelativeMatrix(const Collider& part, const SceneObject& bodyObject) {
  // Each ancestor's matrix goes on the left, as it applies after those below it. A part on the
  // body's own object gives the identity.
  glm::mat4 m(1.f);
  for (const SceneObject* o = &part.sceneObject(); o && o != &bodyObject; o = o->Parent())
    m = o->transform().LocalMatrix() * m;
  return m;
}

void RemoveChildren(btCompoundShape& compound) {
  while (compound.getNumChildShapes() > 0)
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
}

}  // namespace

template <class T>
void PhysicsWorld::SwapRemove(std::vector<T*>& list, T& item) {
  // The item's _slot must be its index in this very list. A collider is in either a body's _parts
  // or _colliders, never both, so one field serves. Removing the last entry just assigns it to
  // itself before the pop.
  const std::size_t slot = item._slot;
  list[slot] = list.back();
  list[slot]->_slot = slot;
  list.pop_back();
}

struct PhysicsWorld::BulletParts {
  // The order of these members matters: the world holds pointers to the four above it, so it must
  // be built after them and destroyed before them.
  CollisionConfiguration configuration;
  FilteringDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  CollisionFilter filter;

  explicit BulletParts(glm::vec3 gravity) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders are re-bounded when we move them, not every step.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBt(gravity));
  }
};

struct PhysicsWorld::Service {
  static constexpr ServiceKey kService = kEngineServices.Key("PhysicsWorld");
  PhysicsWorld world;
  void Reset() { world.ResetState(); }
};

// Never destroyed: scene objects torn down at exit still leave it cleanly.
PhysicsWorld& PhysicsWorld::Get() { return StaticService<Service>::Get().world; }

PhysicsWorld::PhysicsWorld() {
  ResetState();
  _simulationHook =
      FrameLoop::AddHook(FrameSlot::PhysicsSimulation, [this](float dt) { Step(dt); });
  _eventsHook =
      FrameLoop::AddHook(FrameSlot::PhysicsEvents, [this](float) { DispatchTriggerEvents(); });
}

void PhysicsWorld::Reset() { Get().ResetState(); }

void PhysicsWorld::ResetState() {
  // The scene is cleared before the resets run, so nothing should be left; whatever is
  // leaves the old world before it goes.
  while (!_links.empty()) RemoveLink(*_links.back());
  while (!_bodies.empty()) RemoveBody(*_bodies.back());
  while (!_colliders.empty()) RemoveCollider(*_colliders.back());
  _triggers.Clear();
  _masks.fill(~0u);
  _gravity = kDefaultGravity;
  _queriesHitTriggers = true;
  _bullet.reset();
  _bullet = std::make_unique<BulletParts>(_gravity);
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() { return _bullet->world; }

Pose PhysicsWorld::ShapePose(const Collider& collider, const glm::mat4& objectMatrix) {
  Pose pose = Decompose(objectMatrix);
  // The centre goes through the whole matrix, so scale and rotation move it: a centre of (1, 0, 0)
  // on an unrotated object at x = 5 with scale 2 lands at x = 7.
  pose.position = glm::vec3(objectMatrix * glm::vec4(collider._center, 1.f));
  pose.scale = glm::abs(pose.scale);
  return pose;
}

// Makes the shape only when there is none or the scale differs, and returns true if it did. The
// old shape is gone by then, so the caller must give Bullet the new pointer.
bool PhysicsWorld::EnsureShape(Collider& collider, glm::vec3 scale) {
  if (collider._shape && collider._shapeScale == scale) return false;
  collider._shape = collider.Geometry(glm::max(scale, glm::vec3(kMinScale))).CreateShape();
  // The scale is stored as asked for, not as clamped; otherwise a zero scale would never match and
  // the shape would be rebuilt on each call.
  collider._shapeScale = scale;
  return true;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int part) {
  if (object.getUserIndex() == kKindCollider)
    return static_cast<Collider*>(object.getUserPointer());
  if (object.getUserIndex() != kKindBody) return nullptr;
  // Child indices match _parts because RebuildBodyShape adds the children in that order. A body
  // with one part may use that part's shape directly, with no child index, so part -1 still finds
  // it; with several parts, -1 is ambiguous and gives nullptr.
  const auto& parts = static_cast<const Rigidbody*>(object.getUserPointer())->_parts;
  if (part >= 0 && part < static_cast<int>(parts.size())) return parts[part];
  return parts.size() == 1 ? parts[0] : nullptr;
}

std::uint32_t PhysicsWorld::CastLayers(const btCollisionObject& object) {
  if (object.getUserIndex() == kKindBody)
    return static_cast<const Rigidbody*>(object.getUserPointer())->_partLayers;
  if (object.getUserIndex() == kKindCollider)
    return 1u << static_cast<const Collider*>(object.getUserPointer())->Layer();
  return 0;
}

// Bullet takes an object's group and mask when it joins, so a new layer or mask takes effect only
// by leaving and joining again. This also serves for a first join, as the removal is skipped when
// the object is not in the world.
void PhysicsWorld::Rejoin(btCollisionObject& object, int layer) {
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    if (body->isInWorld()) Bullet().removeRigidBody(body);
    Bullet().addRigidBody(body, LayerBit(layer), static_cast<int>(_masks[layer]));
  } else {
    if (object.getBroadphaseHandle()) Bullet().removeCollisionObject(&object);
    Bullet().addCollisionObject(&object, LayerBit(layer), static_cast<int>(_masks[layer]));
    // Left alone by the per-step bounds update until we move it.
    object.setActivationState(ISLAND_SLEEPING);
  }
}

// ---- colliders ----

void PhysicsWorld::AddCollider(Collider& collider) {
  Rigidbody* body = collider.sceneObject().GetComponentInParent<Rigidbody>();
  // A body that has not joined yet is treated as absent: the collider stands alone for now, and
  // AddBody takes it over later.
  if (body && !body->_inWorld) body = nullptr;
  collider._inWorld = true;
  collider._body = body;
  collider._syncedLayer = collider.Layer();
  // Only solid colliders merge into the body's shape. A trigger keeps its own object, since
  // contact response is switched off per object, not per child shape.
  if (body && !collider._isTrigger) {
    collider._isPart = true;
    collider._slot = body->_parts.size();
    body->_parts.push_back(&collider);
    RebuildBodyShape(*body);
    return;
  }
  AddStandalone(collider, body);
}

void PhysicsWorld::AddStandalone(Collider& collider, Rigidbody* body) {
  collider._isPart = false;
  if (body) body->_riders.push_back(&collider);
  const glm::mat4 matrix = collider.transform().LocalToWorldMatrix();
  const Pose pose = ShapePose(collider, matrix);
  // SyncIn compares against this matrix, so a collider that stays put costs no Bullet update.
  collider._synced = matrix;
  EnsureShape(collider, pose.scale);
  if (!collider._object) collider._object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *collider._object;
  object.setCollisionShape(collider._shape.get());
  object.setWorldTransform(Frame(pose));
  object.setUserPointer(&collider);
  object.setUserIndex(kKindCollider);
  object.setUserIndex2((collider._isTrigger ? kFlagTrigger : 0) | (body ? kFlagOnBody : 0));
  object.setUserIndex3(body ? static_cast<int>(body->Id().index) : 0);
  // The object is reused when a collider is added again, so the old kind is cleared first: one
  // that was static may now ride on a body, or have stopped being a trigger.
  int flags = object.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (collider._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  Rejoin(object, collider._syncedLayer);
  collider._slot = _colliders.size();
  _colliders.push_back(&collider);
}

// Takes the collider out of the world and off its body. A part has no object of its own in Bullet,
// so its body's shape is rebuilt instead; it must leave _parts first, so that the rebuild sees the
// count differ and drops the old child.
void PhysicsWorld::RemoveCollider(Collider& collider) {
  _triggers.Forget(collider);
  Rigidbody* body = collider._body;
  if (collider._isPart) {
    SwapRemove(body->_parts, collider);
    collider._isPart = false;
    collider._body = nullptr;
    collider._inWorld = false;
    RebuildBodyShape(*body);
    return;
  }
  Bullet().removeCollisionObject(collider._object.get());
  SwapRemove(_colliders, collider);
  if (body) std::erase(body->_riders, &collider);
  collider._body = nullptr;
  collider._inWorld = false;
}

// ---- bodies ----

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (!body._rigid) {
    body._compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(body._settings.mass, nullptr,
                                                  body._compound.get());
    body._rigid = std::make_unique<btRigidBody>(info);
  }
  body._inWorld = true;
  body._slot = _bodies.size();
  _bodies.push_back(&body);
  body._syncedLayer = body.sceneObject().Layer();

  // The colliders below whose nearest body this is join it now. Into a kept list: a ragdoll's
  // limbs join on every collapse.
  _below.clear();
  body.sceneObject().GetComponentsInChildren(_below);
  for (Collider* collider : _below) {
    if (!collider->_inWorld || collider->sceneObject().GetComponentInParent<Rigidbody>() != &body)
      continue;
    RemoveCollider(*collider);
    collider->_inWorld = true;
    collider->_body = &body;
    if (collider->_isTrigger) {
      AddStandalone(*collider, &body);
    } else {
      collider->_isPart = true;
      collider->_slot = body._parts.size();
      body._parts.push_back(collider);
    }
  }
  RebuildBodyShape(body);
  for (ConeTwistLink* link : _links)
    if (Holds(*link, body)) JoinLink(*link);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  for (ConeTwistLink* link : _links)
    if (Holds(*link, body)) LeaveLink(*link);
  btRigidBody& rigid = *body._rigid;
  if (rigid.isInWorld()) Bullet().removeRigidBody(&rigid);
  SwapRemove(_bodies, body);
  body._inWorld = false;
  btCompoundShape& compound = *body._compound;
  RemoveChildren(compound);
  rigid.setCollisionShape(&compound);

  // Its colliders that stay enabled go on in the world on their own (static, or on an outer
  // body); those of an object going inactive leave with it.
  // Copied, not moved: the body keeps its lists' room for when it joins again (a ragdoll's
  // limbs leave and join with every fall).
  _leaving.assign(body._parts.begin(), body._parts.end());
  _leaving.insert(_leaving.end(), body._riders.begin(), body._riders.end());
  body._parts.clear();
  body._riders.clear();
  for (Collider* collider : _leaving) {
    if (collider->_isPart) {
      _triggers.Forget(*collider);
      collider->_isPart = false;
      collider->_body = nullptr;
      collider->_inWorld = false;
    } else {
      collider->_body = nullptr;  // the rider list is already gone
      RemoveCollider(*collider);
    }
    if (collider->IsActiveAndEnabled()) AddCollider(*collider);
  }
}

// Brings the shape, mass centre and pose in line with the current parts and transforms. Part poses
// are taken first, then the compound is either kept or emptied, the centre is found, and the
// children are placed relative to it. It must run after any change to _parts.
void PhysicsWorld::RebuildBodyShape(Rigidbody& body) {
  // The body stays in the Bullet world: leaving and joining it again would cost a broadphase
  // proxy (a heap allocation) every step in which a part turns, as a steered model does.
  btRigidBody& rigid = *body._rigid;
  btCompoundShape& compound = *body._compound;

  const SceneObject& owner = body.sceneObject();
  const glm::mat4 matrix = body.transform().LocalToWorldMatrix();
  const Pose pose = Decompose(matrix);
  body._synced = matrix;
  body._syncedScale = pose.scale;

  _partPoses.clear();
  for (Collider* part : body._parts)
    _partPoses.push_back(ShapePose(*part, part->transform().LocalToWorldMatrix()));
  // The same parts at the same scales are only moved (a steered model turns every step): the
  // compound keeps its revision, so each pair keeps its per-part algorithms and contacts.
  // Otherwise it is emptied before any part's shape is rebuilt, never holding a freed one.
  bool sameParts = compound.getNumChildShapes() == static_cast<int>(body._parts.size());
  for (std::size_t i = 0; sameParts && i < body._parts.size(); ++i)
    sameParts = compound.getChildShape(static_cast<int>(i)) == body._parts[i]->_shape.get() &&
                body._parts[i]->_shapeScale == _partPoses[i].scale;
  if (!sameParts) RemoveChildren(compound);

  float volume = 0.f;
  glm::vec3 centroid(0.f);
  body._partLayers = 0;
  body._hasChildParts = false;
  bool partShapesRebuilt = false;
  for (std::size_t i = 0; i < body._parts.size(); ++i) {
    Collider* part = body._parts[i];
    const Pose& partPose = _partPoses[i];
    partShapesRebuilt |= EnsureShape(*part, partPose.scale);
    // The centre is the mean of the part positions weighted by volume: a volume of 1 at x = 0 and
    // one of 3 at x = 4 give 12 / 4 = 3. If the volumes sum to zero, the object's origin is used
    // below.
    const float v = part->Geometry(partPose.scale).Volume();
    centroid += partPose.position * v;
    volume += v;
    body._partLayers |= 1u << part->Layer();
    part->_syncedLayer = part->Layer();
    // PartsMoved compares against this, so a part that only travels along with the body does not
    // count as moved.
    part->_synced = RelativeMatrix(*part, owner);
    if (&part->sceneObject() != &owner) body._hasChildParts = true;
  }
  if (body._parts.size() == 1 && !body._hasChildParts) {
    body._computedCenter = body._parts[0]->_center;  // exact, so the part needs no compound
  } else {
    body._computedCenter = volume > 0.f
                               ? glm::vec3(glm::inverse(matrix) * glm::vec4(centroid / volume, 1.f))
                               : glm::vec3(0.f);
  }
  // Bullet puts a body's origin at its centre of mass. The offset is scaled but not yet rotated: a
  // centre of (0, 0.5, 0) at scale 2 gives (0, 1, 0), so an unrotated object at y = 3 has its
  // Bullet frame at y = 4. SyncOut subtracts the same offset.
  body._centerOffset = pose.scale * body.CenterOfMass();
  const btTransform frame = ToBt(pose.position + pose.rotation * body._centerOffset, pose.rotation);

  for (std::size_t i = 0; i < body._parts.size(); ++i) {
    const btTransform local = frame.inverseTimes(Frame(_partPoses[i]));
    if (sameParts) {
      compound.updateChildTransform(static_cast<int>(i), local,
                                    /*shouldRecalculateLocalAabb=*/false);
    } else {
      compound.addChildShape(local, body._parts[i]->_shape.get());
    }
  }
  if (sameParts) compound.recalculateLocalAabb();
  btCollisionShape* shape = &compound;
  // One part sitting on the centre of mass (within rounding: a micrometre) needs no compound.
  if (body._parts.size() == 1) {
    const btTransform& local = compound.getChildTransform(0);
    // The tolerance grows with distance from the world origin, as float rounding does: about 1e-6
    // units near it and 1e-3 at 1000 units. The rotation test takes the absolute w because a
    // quaternion and its negative are the same rotation.
    if (local.getOrigin().length2() <
            1e-12f * (1.f + pose.position.x * pose.position.x + pose.position.y * pose.position.y +
                      pose.position.z * pose.position.z) &&
        std::abs(std::abs(local.getRotation().w()) - 1.f) < 1e-6f)
      shape = body._parts[0]->_shape.get();
  }
  // Comparing pointers is not enough: a rebuilt shape may be given the address of the one just
  // freed.
  const bool shapeSwapped = shape != rigid.getCollisionShape() || partShapesRebuilt;
  rigid.setCollisionShape(shape);
  rigid.setWorldTransform(frame);
  rigid.setInterpolationWorldTransform(frame);
  if (rigid.isInWorld()) {
    // Pairs keep collision algorithms made for the old shape; the compound pair algorithm
    // notices changed children by itself.
    if (shapeSwapped)
      Bullet().getPairCache()->cleanProxyFromPairs(rigid.getBroadphaseHandle(),
                                                   Bullet().getDispatcher());
    Bullet().updateSingleAabb(&rigid);
  }
  ApplyBodySettings(body, /*rejoin=*/false);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& body, bool rejoin) {
  btRigidBody& rigid = *body._rigid;
  const RigidbodySettings& s = body._settings;
  // The body leaves before its flags change and joins again below, because Bullet sorts a body as
  // static or not when it joins.
  if (rejoin && rigid.isInWorld()) Bullet().removeRigidBody(&rigid);

  btVector3 inertia(0.f, 0.f, 0.f);
  if (!body._parts.empty()) {
    rigid.getCollisionShape()->calculateLocalInertia(s.mass, inertia);
  } else {
    // From 0.4 × mass × radius², which is 0.4 × 0.25 = 0.1 per unit of mass. An empty compound has
    // no extent to work from.
    inertia.setValue(0.1f * s.mass, 0.1f * s.mass, 0.1f * s.mass);  // a ball of radius 0.5
  }
  body._computedInertia = ToGlm(inertia);
  if (s.isKinematic) {
    // Bullet treats zero mass as immovable by forces; the inertia computed above is still stored
    // on the body.
    rigid.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
  } else {
    rigid.setMassProps(s.mass, ToBt(body.InertiaTensor()));
  }
  // setMassProps marks massless bodies static; ours are kinematic or dynamic.
  int flags = rigid.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (s.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rigid.setCollisionFlags(flags);
  rigid.updateInertiaTensor();
  rigid.setDamping(Damping(s.drag), Damping(s.angularDrag));
  rigid.setLinearFactor(Freedom(s.constraints, RigidbodyConstraints::FreezePositionX,
                                RigidbodyConstraints::FreezePositionY,
                                RigidbodyConstraints::FreezePositionZ));
  rigid.setAngularFactor(Freedom(s.constraints, RigidbodyConstraints::FreezeRotationX,
                                 RigidbodyConstraints::FreezeRotationY,
                                 RigidbodyConstraints::FreezeRotationZ));
  // Set before the body joins, since joining gives it the world's gravity unless this flag is
  // there.
  rigid.setFlags(s.useGravity ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                              : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rigid.setUserPointer(&body);
  rigid.setUserIndex(kKindBody);
  rigid.setUserIndex2(kFlagOnBody | (s.isKinematic ? 0 : kFlagDynamic));
  rigid.setUserIndex3(static_cast<int>(body.Id().index));
  if (!rigid.isInWorld()) Rejoin(rigid, body._syncedLayer);
  // Comes after the mass and the join: Bullet turns the acceleration into a force using the
  // current mass, and joining may overwrite it.
  rigid.setGravity(s.useGravity && !s.isKinematic ? ToBt(_gravity) : btVector3(0.f, 0.f, 0.f));
  // A kinematic body is never allowed to sleep, while a dynamic one is woken and its sleep timer
  // starts again.
  rigid.forceActivationState(s.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  rigid.setDeactivationTime(0.f);
}

void PhysicsWorld::Teleport(Rigidbody& body) {
  const glm::mat4 matrix = body.transform().LocalToWorldMatrix();
  const Pose pose = Decompose(matrix);
  const btTransform frame = ToBt(pose.position + pose.rotation * body._centerOffset, pose.rotation);
  btRigidBody& rigid = *body._rigid;
  rigid.setWorldTransform(frame);
  // With both transforms equal, Bullet sees no distance travelled and derives no speed from the
  // jump.
  rigid.setInterpolationWorldTransform(frame);
  rigid.activate(true);
  Bullet().updateSingleAabb(&rigid);
  body._synced = matrix;
  body._syncedScale = pose.scale;
}

// ---- links ----

bool PhysicsWorld::Holds(const ConeTwistLink& link, const Rigidbody& body) {
  return link._settings.connectedBody == &body || &link.Body() == &body;
}

void PhysicsWorld::AddLink(ConeTwistLink& link) {
  link._listed = true;
  link._slot = _links.size();
  _links.push_back(&link);
  JoinLink(link);
}

void PhysicsWorld::RemoveLink(ConeTwistLink& link) {
  LeaveLink(link);
  SwapRemove(_links, link);
  link._listed = false;
}

void PhysicsWorld::ForgetLinksOf(Rigidbody& body) {
  for (std::size_t i = _links.size(); i-- > 0;) {
    ConeTwistLink& link = *_links[i];
    if (!Holds(link, body)) continue;
    RemoveLink(link);
    link._constraint.reset();  // it refers to the body's Bullet object, which goes with it
    if (link._settings.connectedBody == &body) link._settings.connectedBody = nullptr;
  }
}

void PhysicsWorld::JoinLink(ConeTwistLink& link) {
  Rigidbody& own = link.Body();
  Rigidbody& connected = *link._settings.connectedBody;
  if (link._inWorld || !own._inWorld || !connected._inWorld) return;
  btRigidBody& a = *own._rigid;
  btRigidBody& b = *connected._rigid;
  // The anchor's frame: its x axis, the constraint's twist axis, along the limb.
  const Pose pivot = Decompose(link.transform().LocalToWorldMatrix());
  const btQuaternion alongLimb =
      shortestArcQuat(btVector3(1.f, 0.f, 0.f), ToBt(glm::normalize(link._settings.axis)));
  const btTransform anchor(ToBt(pivot.rotation) * alongLimb, ToBt(pivot.position));
  const btTransform inA = a.getWorldTransform().inverse() * anchor;
  const btTransform inB = b.getWorldTransform().inverse() * anchor;
  if (!link._constraint) {
    link._constraint = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
    // The world's default correction (a fifth of the error a step) lets a limb trail off its
    // pivot when the body lands hard; most of it each step keeps them together.
    link._constraint->setParam(BT_CONSTRAINT_ERP, 0.9f, /*axis=*/0);
  } else {
    link._constraint->setFrames(inA, inB);
  }
  const float swing = glm::radians(link._settings.swingDegrees);
  link._constraint->setLimit(swing, swing, glm::radians(link._settings.twistDegrees));
  Bullet().addConstraint(link._constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
  link._inWorld = true;
}

void PhysicsWorld::LeaveLink(ConeTwistLink& link) {
  if (!link._inWorld) return;
  Bullet().removeConstraint(link._constraint.get());
  link._inWorld = false;
}

// ---- settings ----

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  _gravity = gravity;
  Bullet().setGravity(ToBt(gravity));
  for (Rigidbody* body : _bodies) body->_rigid->activate(true);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  assert(AreLayers(a, b) && "PhysicsWorld: layers are 0 to 31");
  // Both masks change so the matrix stays symmetric: parting layers 3 and 5 clears bit 5 in mask 3
  // and bit 3 in mask 5. For a layer against itself, the second call repeats the first.
  const auto set = [collide](std::uint32_t& mask, int bit) {
    mask = collide ? mask | (1u << bit) : mask & ~(1u << bit);
  };
  set(_masks[a], b);
  set(_masks[b], a);
  // Objects already in the world hold the masks they joined with, so they all join again.
  for (Rigidbody* body : _bodies) Rejoin(*body->_rigid, body->_syncedLayer);
  for (Collider* collider : _colliders) Rejoin(*collider->_object, collider->_syncedLayer);
}

// ---- the step ----

bool PhysicsWorld::PartsMoved(Rigidbody& body) const {
  // Parts on the body's own object are skipped: they cannot move relative to it, and SyncIn checks
  // that object's layer itself.
  for (Collider* part : body._parts)
    if (&part->sceneObject() != &body.sceneObject() &&
        (part->_synced != RelativeMatrix(*part, body.sceneObject()) ||
         part->_syncedLayer != part->Layer()))
      return true;
  return false;
}

void PhysicsWorld::SyncIn() {
  for (std::size_t i = 0; i < _bodies.size(); ++i) {
    Rigidbody& body = *_bodies[i];
    btRigidBody& rigid = *body._rigid;
    const glm::mat4 matrix = body.transform().LocalToWorldMatrix();
    if (body.sceneObject().Layer() != body._syncedLayer) {
      body._syncedLayer = body.sceneObject().Layer();
      RebuildBodyShape(body);  // its parts' cast layers may have changed with it
      Rejoin(rigid, body._syncedLayer);
    }
    const bool moving = body._movePosition || body._moveRotation;
    const bool partsMoved = body._hasChildParts && PartsMoved(body);
    // The matrices are compared exactly. That works because SyncOut stores the matrix it has just
    // caused, so a body placed by the simulation does not look moved by code.
    if (matrix == body._synced && !moving && !partsMoved) continue;
    const Pose pose = Decompose(matrix);
    // A part moved within the body, or the scale changed: the shape is built anew.
    if (partsMoved || (matrix != body._synced && pose.scale != body._syncedScale))
      RebuildBodyShape(body);
    // A requested move wins over the transform, separately for position and rotation, so a body
    // given only a position keeps the transform's rotation. SyncOut clears the requests.
    const glm::vec3 position = body._movePosition.value_or(pose.position);
    const glm::quat rotation = body._moveRotation.value_or(pose.rotation);
    const btTransform frame = ToBt(position + rotation * body._centerOffset, rotation);
    rigid.setWorldTransform(frame);
    // For a kinematic body the interpolation transform stays behind, and Bullet takes its velocity
    // from the gap between the two.
    if (!body._settings.isKinematic) {
      // Moved by code: a dynamic body is placed, not swept.
      rigid.setInterpolationWorldTransform(frame);
      rigid.activate(true);
    }
    body._synced = matrix;
    body._syncedScale = pose.scale;
  }
  for (std::size_t i = 0; i < _colliders.size(); ++i) {
    Collider& collider = *_colliders[i];
    btCollisionObject& object = *collider._object;
    if (collider.Layer() != collider._syncedLayer) {
      collider._syncedLayer = collider.Layer();
      Rejoin(object, collider._syncedLayer);
    }
    const glm::mat4 matrix = collider.transform().LocalToWorldMatrix();
    if (matrix == collider._synced) continue;
    collider._synced = matrix;
    const Pose pose = ShapePose(collider, matrix);
    if (EnsureShape(collider, pose.scale)) {
      object.setCollisionShape(collider._shape.get());
      // Joining again drops the pairs, whose collision algorithms were made for the old shape.
      Rejoin(object, collider._syncedLayer);
    }
    object.setWorldTransform(Frame(pose));
    // The step skips the bounds of sleeping objects, so without this casts and contacts would
    // still find the collider in its old place.
    Bullet().updateSingleAabb(&object);
  }
}

void PhysicsWorld::SyncOut() {
  // Outer bodies first: placing one moves the bodies nested in it (a ragdoll's bones sit in
  // one another), and each of those must then be put back where the simulation has it.
  _poseWrites.clear();
  for (Rigidbody* body : _bodies) {
    const bool moved = body->_movePosition || body->_moveRotation;
    // A kinematic body is written only when a move was requested, as otherwise its transform is
    // already the source. A sleeping dynamic body has not moved.
    if (body->_settings.isKinematic ? !moved : !body->_rigid->isActive()) continue;
    // A body at the root has depth 0 and one two objects below it has depth 2, so sorting by depth
    // places ancestors first.
    int depth = 0;
    for (const SceneObject* o = body->sceneObject().Parent(); o; o = o->Parent()) ++depth;
    _poseWrites.push_back({depth, body});
  }
  std::sort(_poseWrites.begin(), _poseWrites.end(),
            [](const PoseWrite& x, const PoseWrite& y) { return x.depth < y.depth; });
  for (const PoseWrite& write : _poseWrites) {
    Rigidbody* body = write.body;
    const btRigidBody& rigid = *body->_rigid;
    body->_movePosition.reset();
    body->_moveRotation.reset();
    const btTransform& frame = rigid.getWorldTransform();
    const glm::quat rotation = ToGlm(frame.getRotation());
    body->transform().SetPositionAndRotation(
        ToGlm(frame.getOrigin()) - rotation * body->_centerOffset, rotation);
    body->_synced = body->transform().LocalToWorldMatrix();
  }
}

void PhysicsWorld::SyncTransforms() { SyncIn(); }

void PhysicsWorld::Step(float deltaTime) {
  SyncIn();
  // With zero substeps Bullet advances once by exactly deltaTime, with no time carried over and no
  // interpolation; the frame loop decides the pace.
  Bullet().stepSimulation(deltaTime, 0);
  SyncOut();
  // Overlaps are read once the step has updated them; the calls to game code wait for
  // DispatchTriggerEvents in the later slot.
  _triggers.Collect(*Bullet().getDispatcher());
}

}  // namespace engine::physics
