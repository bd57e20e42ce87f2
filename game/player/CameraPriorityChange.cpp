#include "game/player/CameraPriorityChange.h"

#include <stdexcept>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/Hub.h"

void CameraPriorityChange::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  if (!gameCamera)
    throw std::logic_error(engine::ComponentName(*this) + "gameCamera is not set");
  Hub::GameStarted.Subscribe([this] { gameCamera->SetPriority(kRunPriority); }).AddTo(token);
  Hub::RequestLobbyTransition.Subscribe([this] { gameCamera->SetPriority(kLobbyPriority); })
      .AddTo(token);
}
