#pragma once

#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "framework/update/IUpdatable.h"

namespace engine {
class Button;
class Camera;
class DestroyNotifier;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

class PlayerBody;

// The merge hint of the very first level: when the lobby of level index 0 holds exactly three
// bodies, a finger shows the drag between overlay markers beside the first two bodies (it
// presses on the first, drags it onto the second and lifts, round after round: DragHint) and the
// play button is hidden, until any of the three gains a level (a merge). Subscribes when created, for
// its lifetime (_ltt); to the three bodies for the hint's.
class MergeTutorial final : public engine::Component, public IUpdatable {
 public:
  // World units along +x from each path point to its marker, so the finger does not hide it.
  static constexpr float kMarkerOffsetX = 0.8f;

  struct Wiring {
    engine::Camera* MainCamera = nullptr;         // sees the bodies
    engine::SceneObject* tutorialRoot = nullptr;  // the overlay, active while the hint runs
    engine::Image* pointer = nullptr;             // the finger
    engine::Button* startButton = nullptr;        // the play button, hidden while the hint runs
    std::vector<engine::Transform*> fingerPath;   // configured world points; the bodies follow
    // One overlay marker per path point, configured and bodies, in path order; they share the
    // finger's parent and placement, so equal local positions are equal screen positions.
    std::vector<engine::Image*> fingerPoints;
  };

  explicit MergeTutorial(Wiring wiring)
      : MainCamera(wiring.MainCamera),
        tutorialRoot(wiring.tutorialRoot),
        pointer(wiring.pointer),
        startButton(wiring.startButton),
        fingerPath(std::move(wiring.fingerPath)),
        _fingerPoints(std::move(wiring.fingerPoints)) {}

  engine::DestroyNotifier* _ltt = nullptr;  // its own object's token when left unset

  engine::SceneObject* TutorialRoot() const { return tutorialRoot; }
  engine::Image* Pointer() const { return pointer; }
  const std::vector<engine::Image*>& FingerPoints() const { return _fingerPoints; }
  bool IsRunning() const { return _running; }

  void EnableTutorial();
  void DisableTutorial();
  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnBodiesSpawned(const std::vector<PlayerBody*>& bodies);
  void PlaceMarker(engine::Image& marker, const engine::Transform& point) const;
  void ShowFinger();  // where the round of the drag has it now

  engine::Camera* MainCamera;
  engine::SceneObject* tutorialRoot;
  engine::Image* pointer;
  engine::Button* startButton;
  std::vector<engine::Transform*> fingerPath;
  std::vector<engine::Image*> _fingerPoints;
  glm::vec3 _firstPos{0.f};
  glm::vec3 _secondPos{0.f};
  engine::Transform* _playerOne = nullptr;
  engine::Transform* _playerTwo = nullptr;
  std::vector<engine::Subscription> _bodySubscriptions;  // the running hint's
  bool _running = false;
};
