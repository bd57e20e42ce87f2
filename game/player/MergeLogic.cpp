#include "game/player/MergeLogic.h"

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/Mergeable.h"
#include "game/profile/PlayerProfile.h"

namespace {
constexpr glm::vec3 kUp{0.f, 1.f, 0.f};
}  // namespace

void MergeLogic::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, gameCamera, "gameCamera");
  Hub::LevelGenerationCompleted.Subscribe([this](const LevelMetaData&) { StartMerging(); })
      .AddTo(token);
  Hub::GameStarted.Subscribe([this] { StopMerging(); }).AddTo(token);
  Hub::UpdateMaxLevel.Subscribe([this](int value) { _maxLevel = value; }).AddTo(token);
}

// Destruction disables first, so this also covers merging ended by the scene's end.
void MergeLogic::OnDisable() { StopMerging(); }

Mergeable* MergeLogic::PickedObject() const { return _pickedObject.Get(); }

void MergeLogic::StartMerging() {
  ReturnPickedToHisPlace();
  if (!IsActiveAndEnabled()) return;
  UpdateSystemExt::StartUpdate(*this);
}

void MergeLogic::StopMerging() {
  UpdateSystemExt::StopUpdate(*this);
  // A body left hovering would run with its collider off: gates and joints would miss it.
  ReturnPickedToHisPlace();
}

void MergeLogic::OnSystemUpdate(float /*deltaTime*/) {
  // In this order within one frame: a press picks, the held pointer drags (also in the frame
  // of the press), a release decides.
  if (engine::Input::PointerDown()) PickUp();
  if (engine::Input::PointerHeld()) DragPicked();
  if (engine::Input::PointerUp()) Release();
}

engine::Transform& MergeLogic::CastRay() const {
  const glm::vec2 pointer = engine::Input::PointerPosition();
  const glm::vec3 nearPoint =
      gameCamera->ScreenToWorldPoint({pointer, gameCamera->NearClipPlane()});
  const glm::vec3 farPoint = gameCamera->ScreenToWorldPoint({pointer, gameCamera->FarClipPlane()});
  const engine::Ray ray{nearPoint, glm::normalize(farPoint - nearPoint)};
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(ray, hit, kPickDistance, layerMask) && hit.transform)
    return *hit.transform;
  return transform();
}

void MergeLogic::PickUp() {
  Mergeable* hit = CastRay().sceneObject().GetComponent<Mergeable>();
  if (!hit) return;
  // A body still picked after a release over itself goes home first; taking another one
  // would leave it stranded with its collider off, out of reach of the pick ray.
  if (_pickedObject.Get() != hit) ReturnPickedToHisPlace();
  _pickedObject = hit;
  hit->PickThisUp();
  _plane = engine::Plane(kUp, hit->transform().Position());
}

void MergeLogic::DragPicked() {
  Mergeable* picked = _pickedObject.Get();
  if (!picked) return;
  const engine::Ray ray = gameCamera->ScreenPointToRay(engine::Input::PointerPosition());
  float distance = 0.f;
  if (_plane.Raycast(ray, distance))
    picked->transform().SetPosition(ray.GetPoint(distance - offsetToCamera));
}

void MergeLogic::Release() {
  Mergeable* picked = _pickedObject.Get();
  if (!picked) return;
  Mergeable* target = CastRay().sceneObject().GetComponent<Mergeable>();
  if (target == picked) return;  // stays picked where it is
  if (target && target->level == picked->level) {
    Merge(*target);
  } else {
    // Dropped on another body: the player meant a merge and must see it refused. Dropped on
    // the floor, it simply goes home.
    if (target)
      Refuse();
    else
      ReturnPickedToHisPlace();
  }
}

void MergeLogic::Refuse() {
  // The held body shakes from where it was dropped, then goes home; the lobby hears it after.
  if (Mergeable* picked = _pickedObject.Get()) SignalExt::Fire(picked->Refused);
  ReturnPickedToHisPlace();
  SignalExt::Fire(MergeRefused);
}

void MergeLogic::Merge(Mergeable& objectToUpdate) {
  if (objectToUpdate.level >= _maxLevel) {
    Refuse();
    return;
  }
  engine::Haptics::Play(engine::HapticPulse::Medium);
  if (Mergeable* picked = _pickedObject.Get()) picked->MergeAway();
  _pickedObject = nullptr;
  objectToUpdate.LevelUp();
  PlayerProfile::RequestSave();
  SignalExt::Fire(Merged);
}

void MergeLogic::ReturnPickedToHisPlace() {
  if (Mergeable* picked = _pickedObject.Get()) picked->Drop();
  _pickedObject = nullptr;
}
