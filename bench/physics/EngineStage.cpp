/*
 * Builds the stage layout as scene objects in the engine's global scene and moves its runner one
 * physics step at a time. The constructor turns each piece into an object with a collider and
 * keeps pointers to the runner's body and model, which Step then drives. Trigger enters reach a
 * counter shared by the whole process. Since scene and physics world are global too, one stage
 * should live at a time.
 */
#include "bench/physics/EngineStage.h"

#include <vector>

#include "bench/physics/StageLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticServices.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace physicsbench {
namespace {

// Not cleared when a stage is built, so enters of one stretch are the difference of two readings.
int g_enters = 0;

class EnterCounter final : public engine::Component, public engine::ITriggerListener {
 public:
  void OnTriggerEnter(engine::Collider&) override { ++g_enters; }
};

// Size is read by shape: a sphere takes its radius from x, a capsule its radius from x and height
// from y.
void AddCollider(engine::SceneObject& object, const StagePiece& piece, bool trigger) {
  switch (piece.shape) {
    case PieceShape::Box:
      object.AddComponent<engine::BoxCollider>(
          engine::BoxColliderSettings{.size = piece.size, .isTrigger = trigger});
      break;
    case PieceShape::Sphere:
      object.AddComponent<engine::SphereCollider>(
          engine::SphereColliderSettings{.radius = piece.size.x, .isTrigger = trigger});
      break;
    case PieceShape::Capsule:
      object.AddComponent<engine::CapsuleCollider>(engine::CapsuleColliderSettings{
          .radius = piece.size.x, .height = piece.size.y, .isTrigger = trigger});
      break;
  }
}

}  // namespace

EngineStage::EngineStage() {
  engine::ResetStaticServices();
  engine::Scene& scene = engine::Scene::Current();
  std::vector<engine::SceneObject*> models(kEnemyCount, nullptr);
  for (const StagePiece& piece : StageLayout()) {
    engine::SceneObject* parent = nullptr;
    if (piece.role == PieceRole::Bone) {
      // A reference to the slot, so the first bone of an enemy creates the parent and later bones
      // find it; piece.enemy must lie in 0 to kEnemyCount - 1.
      engine::SceneObject*& model = models[static_cast<std::size_t>(piece.enemy)];
      if (!model) model = &scene.CreateObject("EnemyModel");
      parent = model;
    }
    engine::SceneObject& object = scene.CreateObject("Piece", parent);
    object.SetLayer(piece.layer);
    object.transform().SetPosition(piece.position);
    const bool trigger = piece.role == PieceRole::Gate || piece.role == PieceRole::Joint;
    if (piece.role == PieceRole::Runner) {
      // As a body: the collider on its shown model, a child at the body's origin.
      engine::SceneObject& model = scene.CreateObject("Model", &object);
      model.SetLayer(piece.layer);
      model.transform().SetPosition(piece.position);
      AddCollider(model, piece, trigger);
      _model = &model.transform();
      // The one body here not made kinematic; with rotation frozen, contacts cannot tip it and
      // only the model turns.
      _runner = &object.AddComponent<engine::Rigidbody>(
          engine::RigidbodySettings{.constraints = engine::RigidbodyConstraints::FreezeRotation});
      continue;
    }
    AddCollider(object, piece, trigger);
    if (trigger) object.AddComponent<EnterCounter>();
    if (piece.role == PieceRole::LobbyBody || piece.role == PieceRole::Bone) {
      object.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.isKinematic = true});
    }
  }
}

EngineStage::~EngineStage() { engine::ResetStaticServices(); }

void EngineStage::Step() {
  // The sign flips after use, so turns run +kSteerDegrees, -kSteerDegrees and so on: from the
  // second step the collider swings by twice that angle against its body.
  _model->SetLocalEulerAngles({0.f, _steer, 0.f});
  _steer = -_steer;
  glm::vec3 position = _runner->Position();
  position.z = NextRunnerZ(position.z);
  // Velocity left from the last step would otherwise add to the move requested below.
  _runner->SetVelocity(glm::vec3(0.f));
  _runner->ResetInertiaTensor();
  _runner->ResetCenterOfMass();
  _runner->MovePosition(position);
  engine::physics::PhysicsWorld& world = engine::physics::PhysicsWorld::Get();
  world.Step(engine::Time::kFixedDeltaTime);
  // Comes after the step so that the enters it found are counted within the same call.
  world.DispatchTriggerEvents();
}

int EngineStage::Enters() const { return g_enters; }

}  // namespace physicsbench
