#include "bench/game/RunningStage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/scene/HeadlessGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/levels/LevelController.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/EnemyAnimator.h"
#include "game/obstacles/Row.h"
#include "game/player/PlayerBody.h"

namespace gamebench {
namespace {

constexpr glm::vec2 kFingerStart{540.f, 600.f};
constexpr float kFingerSwing = 0.6f;        // of the joystick's radius, each side
constexpr float kFingerCycleFrames = 90.f;  // frames for one swing there and back

// Seconds from the run's start until the last model shows: a row's models come one a second.
float LastModelDelay(const StageDef& stage) {
  std::size_t longest = 0;
  for (const RowDef& row : stage.rows) longest = std::max(longest, row.enemies.size());
  return static_cast<float>(longest) - 1.f;
}

}  // namespace

RunningStage::RunningStage() {
  const std::size_t stageIndex = _game.DensestStage();
  const StageDef& def = _game.Content().stages[stageIndex];
  _stageName = def.name;
  Level& stage = _game.Start({3, 2, 1}, stageIndex);
  stage.sceneObject().GetComponentsInChildren(_enemies);
  _runner = stage.Strongest();
  if (!_runner) throw std::logic_error("no body stands on the stage");

  float firstRow = def.track.length;
  for (const RowDef& row : def.rows) firstRow = std::min(firstRow, row.z);
  _turnBackZ = firstRow - kRowMargin;
  for (const GateDef& gate : def.gates)
    if (gate.z < firstRow && gate.z + gate.size.z > _turnBackZ - kLoopLength)
      throw std::logic_error("a gate stands on the stretch the body runs again");

  SignalExt::Fire(Hub::GameStarted);
  BringModelsWhenNoRowDoes();
  engine::Input::InjectPointerDown(kFingerStart);
  // Every model shows and idles, and the body has been put back twice (a warm path).
  const float shown = engine::Time::GameTime() + LastModelDelay(def) + 1.f;
  while (engine::Time::GameTime() < shown || _putBacks < 2) Frame();
  if (ModelsShown() != _enemies.size())
    throw std::logic_error(std::to_string(ModelsShown()) + " of " +
                           std::to_string(_enemies.size()) + " enemy models show");
  if (!Running()) throw std::logic_error("the body does not run");
}

void RunningStage::BringModelsWhenNoRowDoes() {
  // The rows bring their models when the run starts; a stage built before rows had their
  // component gets them brought the same way here, at the rows' delays.
  std::vector<Row*> rows;
  _game.Game().Scene().levelController->CurrentStage()->sceneObject().GetComponentsInChildren(rows);
  if (!rows.empty()) return;
  // The enemies come row by row, each row's in its order.
  const engine::SceneObject* row = nullptr;
  float delay = 0.f;
  for (Enemy* enemy : _enemies) {
    if (enemy->sceneObject().Parent() != row) row = enemy->sceneObject().Parent(), delay = 0.f;
    enemy->SetDelay(delay++);
    enemy->EnableAndConfigureModel();
  }
}

void RunningStage::Frame() {
  const float radius = _game.Game().Scene().floatingJoystick->Radius();
  _fingerPhase += 6.2831853f / kFingerCycleFrames;
  const float x = kFingerSwing * radius * std::sin(_fingerPhase);
  engine::Input::InjectPointerMove(kFingerStart + glm::vec2(x, 0.f));
  engine::Rigidbody& body = *_runner->BodyRb();
  if (glm::vec3 at = body.Position(); at.z > _turnBackZ) {
    at.z -= kLoopLength;
    body.SetPosition(at);
    ++_putBacks;
  }
  _game.Game().Step();
}

std::size_t RunningStage::ModelsShown() const {
  return static_cast<std::size_t>(std::count_if(_enemies.begin(), _enemies.end(), [](Enemy* e) {
    const auto* model = e->sceneObject().GetComponentInChildren<EnemyAnimator>();
    return model && model->Enemy() == e && model->Animator()->Enabled() &&
           model->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Idle");
  }));
}

bool RunningStage::Running() const { return _runner->IsMoving() && _runner->BodyRb(); }

}  // namespace gamebench
