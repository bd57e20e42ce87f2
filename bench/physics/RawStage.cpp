/*
 * Builds the benchmark stage directly in a Bullet world and advances it one step per call. The
 * constructor turns each StageLayout piece into a shape and a collision object, and Add registers
 * that object with the world and keeps ownership. Step then writes the runner's new pose and
 * simulates. Bullet holds plain pointers to shapes and objects, so the class must keep both alive
 * for as long as the world uses them.
 */
#include "bench/physics/RawStage.h"

#include "bench/physics/StageLayout.h"

namespace physicsbench {
namespace {

// Collision groups by role; each role's mask names the roles it meets. The bits above them
// carry the layer, for casts (a mask of roles never looks at them).
constexpr int kDynamic = 1, kStatic = 2, kKinematic = 4, kTrigger = 8;
// Layer bits start above the roles: layer 8 becomes 1 << 12, or 4096. A new role needs a wider
// shift here, or it would share a bit with layer 0.
constexpr int kRoleBits = 4;

std::unique_ptr<btCollisionShape> MakeShape(const StagePiece& piece) {
  switch (piece.shape) {
    case PieceShape::Box:
      // Bullet takes half extents, so an edge of 20 becomes 10.
      return std::make_unique<btBoxShape>(btVector3(piece.size.x, piece.size.y, piece.size.z) *
                                          0.5f);
    case PieceShape::Sphere:
      return std::make_unique<btSphereShape>(piece.size.x);
    case PieceShape::Capsule:
      break;
  }
  // Bullet's capsule height runs between the centres of the end caps, so both radii come off:
  // radius 0.3 and height 1.6 give 1.0.
  return std::make_unique<btCapsuleShape>(piece.size.x, piece.size.y - 2.f * piece.size.x);
}

btTransform At(const StagePiece& piece) {
  return btTransform(btQuaternion::getIdentity(),
                     btVector3(piece.position.x, piece.position.y, piece.position.z));
}

}  // namespace

int RawStage::LayerBit(int layer) { return 1 << (layer + kRoleBits); }

RawStage::RawStage() : _steer(kSteerDegrees) {
  _world = std::make_unique<btDiscreteDynamicsWorld>(&_dispatcher, &_broadphase, &_solver,
                                                     &_configuration);
  _world->setGravity(btVector3(0.f, -9.81f, 0.f));
  // Only active objects get their bounds refreshed each step, which is what lets the sleeping
  // static colliders below drop out.
  _world->setForceUpdateAllAabbs(false);
  for (const StagePiece& piece : StageLayout()) {
    _shapes.push_back(MakeShape(piece));
    btCollisionShape* shape = _shapes.back().get();
    switch (piece.role) {
      case PieceRole::Runner: {
        _runnerShape.addChildShape(btTransform::getIdentity(), shape);
        btVector3 inertia;
        _runnerShape.calculateLocalInertia(1.f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &_runnerShape, inertia);
        info.m_startWorldTransform = At(piece);
        auto body = std::make_unique<btRigidBody>(info);
        // Contacts cannot rotate the body; its turn comes solely from the child transform that
        // Step writes.
        body->setAngularFactor(btVector3(0.f, 0.f, 0.f));
        _runner = body.get();
        Add(std::move(body), kDynamic | LayerBit(piece.layer), -1);
        break;
      }
      case PieceRole::LobbyBody:
      case PieceRole::Bone: {
        btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, shape);
        info.m_startWorldTransform = At(piece);
        auto body = std::make_unique<btRigidBody>(info);
        // Kinematic only: a massless body is also marked static, which the engine clears.
        body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body that fell asleep would drop out of the bounds update.
        body->setActivationState(DISABLE_DEACTIVATION);
        Add(std::move(body), kKinematic | LayerBit(piece.layer), kDynamic | kTrigger);
        break;
      }
      case PieceRole::Gate:
      case PieceRole::Joint:
      case PieceRole::Ground: {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape);
        object->setWorldTransform(At(piece));
        const bool trigger = piece.role != PieceRole::Ground;
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                  (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        object->setActivationState(ISLAND_SLEEPING);  // left out of the bounds update
        Add(std::move(object), (trigger ? kTrigger : kStatic) | LayerBit(piece.layer),
            trigger ? kDynamic | kKinematic : kDynamic);
        break;
      }
    }
  }
}

void RawStage::Add(std::unique_ptr<btCollisionObject> object, int group, int mask) {
  if (btRigidBody* body = btRigidBody::upcast(object.get())) {
    _world->addRigidBody(body, group, mask);
  } else {
    _world->addCollisionObject(object.get(), group, mask);
  }
  _objects.push_back(std::move(object));
}

RawStage::~RawStage() {
  // The world is declared before the objects and so outlives them. Its own destructor walks the
  // objects still registered, which would by then be freed.
  for (auto& object : _objects) _world->removeCollisionObject(object.get());
}

void RawStage::Step() {
  _runnerShape.updateChildTransform(
      0, btTransform(btQuaternion(btVector3(0.f, 1.f, 0.f), btRadians(_steer))));
  _steer = -_steer;
  btTransform frame = _runner->getWorldTransform();
  frame.getOrigin().setZ(NextRunnerZ(frame.getOrigin().z()));
  // Clears the speed that gravity and contacts left from the step before.
  _runner->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
  _runner->setWorldTransform(frame);
  _runner->setInterpolationWorldTransform(frame);
  // Writing a transform does not wake a sleeping body.
  _runner->activate(true);
  // Zero substeps makes Bullet simulate the given 0.02 s as one step, instead of splitting it into
  // fixed ones.
  _world->stepSimulation(0.02f, 0);
}

}  // namespace physicsbench
