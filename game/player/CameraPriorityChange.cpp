/*
 * Switches the view by rewriting the priority of a single camera on two hub signals. Awake sets no
 * priority, so the camera keeps its own until one arrives.
 */
#include "game/player/CameraPriorityChange.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/Hub.h"
#include "framework/utility/extensions/RequireField.h"

void CameraPriorityChange::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, gameCamera, "gameCamera");
  Hub::GameStarted.Subscribe([this] { gameCamera->SetPriority(kRunPriority); }).AddTo(token);
  Hub::RequestLobbyTransition.Subscribe([this] { gameCamera->SetPriority(kLobbyPriority); })
      .AddTo(token);
}
