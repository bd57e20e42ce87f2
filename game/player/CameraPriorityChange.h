#pragma once

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
class VirtualCamera;
}  // namespace engine

// Shows the run camera during the run and hands the view back to the lobby camera, whose
// content priority lies between the two values used here.
class CameraPriorityChange : public engine::Component {
 public:
  static constexpr int kRunPriority = 3;    // Hub::GameStarted
  static constexpr int kLobbyPriority = 0;  // Hub::RequestLobbyTransition

  struct Wiring {
    engine::VirtualCamera* gameCamera = nullptr;  // the run camera
  };

  explicit CameraPriorityChange(const Wiring& wiring) : gameCamera(wiring.gameCamera) {}

  engine::DestroyNotifier* _ltt = nullptr;

 protected:
  void Awake() override;

 private:
  engine::VirtualCamera* gameCamera;
};
