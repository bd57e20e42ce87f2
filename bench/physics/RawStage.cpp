#include "bench/physics/RawStage.h"

#include "bench/physics/StageLayout.h"

namespace physicsbench {
namespace {

std::unique_ptr<btCollisionShape> MakeShape(const StagePiece& piece) {
  switch (piece.shape) {
    case PieceShape::Box:
      return std::make_unique<btBoxShape>(btVector3(piece.size.x, piece.size.y, piece.size.z) *
                                          0.5f);
    case PieceShape::Sphere:
      return std::make_unique<btSphereShape>(piece.size.x);
    case PieceShape::Capsule:
      break;
  }
  return std::make_unique<btCapsuleShape>(piece.size.x, piece.size.y - 2.f * piece.size.x);
}

}  // namespace

RawStage::RawStage() {
  _world = std::make_unique<btDiscreteDynamicsWorld>(&_dispatcher, &_broadphase, &_solver,
                                                     &_configuration);
  _world->setGravity(btVector3(0.f, -9.81f, 0.f));
  for (const StagePiece& piece : StageLayout()) {
    _shapes.push_back(MakeShape(piece));
    btCollisionShape* shape = _shapes.back().get();
    const bool dynamic = piece.role == PieceRole::Runner;
    btVector3 inertia(0.f, 0.f, 0.f);
    if (dynamic) shape->calculateLocalInertia(1.f, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(dynamic ? 1.f : 0.f, nullptr, shape, inertia);
    info.m_startWorldTransform.setOrigin(
        btVector3(piece.position.x, piece.position.y, piece.position.z));
    auto body = std::make_unique<btRigidBody>(info);
    switch (piece.role) {
      case PieceRole::Runner:
        body->setAngularFactor(btVector3(0.f, 0.f, 0.f));
        _runner = body.get();
        break;
      case PieceRole::LobbyBody:
      case PieceRole::Bone:
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        break;
      case PieceRole::Gate:
      case PieceRole::Joint:
        body->setCollisionFlags(body->getCollisionFlags() |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
        break;
      case PieceRole::Ground:
        break;
    }
    _world->addRigidBody(body.get(), 1 << piece.layer, -1);
    _bodies.push_back(std::move(body));
  }
}

RawStage::~RawStage() {
  for (auto& body : _bodies) _world->removeRigidBody(body.get());
}

void RawStage::Step() {
  btTransform frame = _runner->getWorldTransform();
  frame.getOrigin().setZ(NextRunnerZ(frame.getOrigin().z()));
  _runner->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
  _runner->setWorldTransform(frame);
  _runner->setInterpolationWorldTransform(frame);
  _runner->activate(true);
  _world->stepSimulation(0.02f, 0);
}

}  // namespace physicsbench
