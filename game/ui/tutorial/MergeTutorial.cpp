/*
 * Runs the merge hint as a chain: a spawn signal passes the level and body count test,
 * EnableTutorial places the markers, and a per-frame update then moves the finger until a power
 * increase ends it. Marker positions are worked out once per start and kept in _firstPos and
 * _secondPos, so the updates need neither the camera nor the bodies. DisableTutorial undoes what
 * EnableTutorial switched.
 */
#include "game/ui/tutorial/MergeTutorial.h"

#include <stdexcept>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/look/UiPoint.h"
#include "game/ui/tutorial/DragHint.h"

namespace {
constexpr int kHintLevel = 0;
constexpr std::size_t kHintBodies = 3;
}  // namespace

void MergeTutorial::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, MainCamera, "MainCamera");
  RequireField(*this, tutorialRoot, "tutorialRoot");
  if (!RequireField(*this, pointer, "pointer").Rect())
    throw std::logic_error(engine::ComponentName(*this) + "pointer has no UiRect");
  // Each showing rebuilds the path from the configured points and the two bodies.
  if (_fingerPoints.size() < fingerPath.size() + 2)
    throw std::logic_error(engine::ComponentName(*this) + "needs " +
                           std::to_string(fingerPath.size() + 2) +
                           " finger markers (the configured path and the two bodies), has " +
                           std::to_string(_fingerPoints.size()));
  // Markers are checked one by one so the error names the index. Having more markers than path
  // points is accepted.
  for (std::size_t i = 0; i < _fingerPoints.size(); ++i) {
    const std::string field = "_fingerPoints[" + std::to_string(i) + "]";
    if (!RequireField(*this, _fingerPoints[i], field).Rect())
      throw std::logic_error(engine::ComponentName(*this) + field + " has no UiRect");
  }
  Hub::SendSpawnedBodies
      .Subscribe([this](std::vector<PlayerBody*>* bodies) {
        if (bodies) OnBodiesSpawned(*bodies);
      })
      .AddTo(token);
}

void MergeTutorial::OnBodiesSpawned(const std::vector<PlayerBody*>& bodies) {
  if (PlayerProfile::CurrentLevel() != kHintLevel || bodies.size() != kHintBodies) return;
  // A second matching spawn replaces the earlier subscriptions, so only the newest three bodies
  // can end the hint.
  _bodySubscriptions.clear();
  for (PlayerBody* body : bodies)
    _bodySubscriptions.push_back(body->IncreasePower.Subscribe([this] { DisableTutorial(); }));
  _playerOne = &bodies[0]->transform();
  _playerTwo = &bodies[1]->transform();
  EnableTutorial();
}

void MergeTutorial::EnableTutorial() {
  if (startButton) startButton->sceneObject().SetActive(false);
  tutorialRoot->SetActive(true);

  // Marker i belongs to path point i, with the bodies last. With an empty configured path, markers
  // 0 and 1 are therefore the two bodies.
  std::vector<const engine::Transform*> path(fingerPath.begin(), fingerPath.end());
  path.push_back(_playerOne);
  path.push_back(_playerTwo);
  for (std::size_t i = 0; i < path.size(); ++i) PlaceMarker(*_fingerPoints[i], *path[i]);

  // Read only after PlaceMarker has moved the markers; earlier, these would be the previous
  // positions.
  _firstPos = _fingerPoints[0]->transform().LocalPosition();
  _secondPos = _fingerPoints[1]->transform().LocalPosition();
  // Posed once here, so the finger does not wait for the first update to leave its old place.
  ShowFinger();
  _running = true;
  UpdateSystemExt::StartUpdate(*this);
}

void MergeTutorial::DisableTutorial() {
  UpdateSystemExt::StopUpdate(*this);
  _running = false;
  _bodySubscriptions.clear();
  if (startButton) startButton->sceneObject().SetActive(true);
  tutorialRoot->SetActive(false);
}

void MergeTutorial::PlaceMarker(engine::Image& marker, const engine::Transform& point) const {
  const glm::vec3 world = point.Position() + glm::vec3(kMarkerOffsetX, 0.f, 0.f);
  const glm::vec3 screen = MainCamera->WorldToScreenPoint(world);
  UiPoint::MovePivotTo(*marker.Rect(), glm::vec2(screen));
  glm::vec3 local = marker.transform().LocalPosition();
  // Zero depth on each marker keeps the finger's line between them in the overlay's plane.
  local.z = 0.f;
  marker.transform().SetLocalPosition(local);
}

void MergeTutorial::OnSystemUpdate(float) { ShowFinger(); }

void MergeTutorial::ShowFinger() {
  const DragHint::Pose pose = DragHint::At(engine::Time::GameTime());
  // At game time 2.35 the 1.7 s round is at 0.65, which is 0.4 into the 0.8 s drag: along is 0.5,
  // so the finger is halfway at scale 0.8.
  pointer->transform().SetLocalPosition(_firstPos + (_secondPos - _firstPos) * pose.along);
  pointer->transform().SetLocalScale({pose.scale, pose.scale, 1.f});
}

void MergeTutorial::OnDisable() { UpdateSystemExt::StopUpdate(*this); }

void MergeTutorial::OnDestroy() {
  UpdateSystemExt::StopUpdate(*this);
  // The callbacks capture this, so they must not outlast the component.
  _bodySubscriptions.clear();
}
