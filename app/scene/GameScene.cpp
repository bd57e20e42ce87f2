#include "app/scene/GameScene.h"

#include <string>

#include "app/scene/PrewarmList.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/input/FloatingJoystick.h"
#include "framework/pooling/AutoPooler.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/pooling/PoolingPreWarmer.h"
#include "game/content/GameContent.h"
#include "game/levels/Level.h"
#include "game/levels/LevelController.h"
#include "game/player/CameraPriorityChange.h"
#include "game/player/MergeLogic.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerContainer.h"
#include "game/player/PlayerController.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LookRotation.h"
#include "game/templates/TemplateLibrary.h"

namespace {

// Each scene component stands on an object of its own.
template <class T, class... Args>
T& AddOwn(engine::Scene& scene, std::string name, Args&&... args) {
  return scene.CreateObject(std::move(name)).AddComponent<T>(std::forward<Args>(args)...);
}

// The same with the lifetime token its subscriptions are registered with.
template <class T>
T& AddSubscriber(engine::Scene& scene, std::string name) {
  engine::SceneObject& object = scene.CreateObject(std::move(name));
  object.AddComponent<engine::DestroyNotifier>();
  return object.AddComponent<T>();
}

}  // namespace

GameScene ComposeGameScene(engine::Scene& scene, const GameContent& content,
                           const TemplateLibrary& templates) {
  const SquadDef& squad = content.squad;
  GameScene made;

  // The layers first of all: every object built from here on (bodies, enemy models, stages)
  // lands on its layer, and the layer matrix decides what meets what from the first step.
  GameLayers::Install();

  // The creation order. Components are created in this order when the scene load ends, so
  // each subscribes to the hub before those below it (the order of effects of every signal)
  // and starts before them. Stages and bodies come later still: they subscribe when they are
  // built and when first taken from their pool.

  // 1. The poolers first: everything below may take from a pool, and they must be known to
  //    PoolingExt when it does.
  made.pools = &AddOwn<GenericPooler>(scene, "Pools");
  made.autoPools = &AddOwn<AutoPooler>(scene, "Auto Pools");

  // 2. The pre-warmer, once the poolers are there: it fills their pools when it starts,
  //    before the stage driver starts and builds the first stage, which then copies nothing.
  made.preWarmer =
      &AddOwn<PoolingPreWarmer>(scene, "Pool Pre-Warmer", PrewarmList(content, templates));

  // 3. The main camera and its brain: they subscribe to nothing; the brain shows the live
  //    virtual camera in each frame's late phase.
  engine::SceneObject& mainCamera = scene.CreateObject("Main Camera");
  made.mainCamera = &mainCamera.AddComponent<engine::Camera>();
  made.cameraBrain = &mainCamera.AddComponent<engine::CameraBrain>();

  // 4. The run camera, before the two components that are given it (steering, the camera
  //    switch). Priority 0 until the run: the lobby camera of each stage shows first.
  made.runCamera = &AddOwn<engine::VirtualCamera>(scene, "Run Camera", squad.runCamera.settings);
  made.runCamera->transform().SetPositionAndRotation(
      squad.runCamera.settings.followOffset,
      LookRotation(squad.runCamera.lookAt - squad.runCamera.settings.followOffset));

  // 5. The joystick, before the steering that reads it; it follows the fingers at the input
  //    poll and subscribes to nothing.
  made.joystick = &AddOwn<engine::FloatingJoystick>(scene, "Joystick", squad.joystick);

  // 6. The squad spawner, before the stage driver: the first stage, built when the driver
  //    starts, hands its places to the spawner as it is created, and the spawner's own start
  //    has published the tuning by then.
  PlayerContainer& container = AddSubscriber<PlayerContainer>(scene, "Squad");
  container.startSpeed = squad.startSpeed;
  container.speedStep = squad.speedStep;
  container.maxSpeed = squad.maxSpeed;
  container.feverModeDuration = squad.feverModeDuration;
  container.maxLevel = squad.maxLevel;
  container.playerBody = &templates.Body();
  made.squad = &container;

  // 7. The stage driver: on LoadLevel it builds the next stage (whose places reach the
  //    spawner at once) before the bodies, which subscribe when first taken from the pool,
  //    go back to it.
  LevelController& levels = AddSubscriber<LevelController>(scene, "Level Controller");
  levels._levelList = &templates.Catalogue();
  levels._levelTemplates = templates.Stages();
  made.levels = &levels;

  // 8. Merging, after the main camera it casts its pick ray through and before steering: on
  //    GameStarted it stops first and puts a body still held back on its place before
  //    steering takes the strongest and the body starts to run with its collider on.
  MergeLogic& merging = AddSubscriber<MergeLogic>(scene, "Merge Logic");
  merging.gameCamera = made.mainCamera;
  merging.layerMask = GameLayers::PickMask();
  made.merging = &merging;

  // 9. Steering, before every stage and body: on GameStarted it takes the strongest body and
  //    switches on before the body starts to run; on LevelComplete it stops first.
  PlayerController& steering = AddSubscriber<PlayerController>(scene, "Player Controller");
  steering._swipeSpeed = squad.swipeSpeed;
  steering._virtualCamera = made.runCamera;
  steering._joystick = made.joystick;
  made.steering = &steering;

  // 10. The camera switch, after steering: on GameStarted the run camera goes live with its
  //     follow target already set; RequestLobbyTransition hands the view back to the lobby.
  CameraPriorityChange& cameras =
      AddSubscriber<CameraPriorityChange>(scene, "Camera Priority Change");
  cameras.gameCamera = made.runCamera;
  made.cameraSwitch = &cameras;

  return made;
}
