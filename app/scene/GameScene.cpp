#include "app/scene/GameScene.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/PrewarmList.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/render/RenderLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/pooling/AutoPooler.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/pooling/PoolingPreWarmer.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/analytics/AttributionIntegration.h"
#include "game/analytics/EventJournalSender.h"
#include "game/analytics/MetricsIntegration.h"
#include "game/analytics/ZELKAnalytics.h"
#include "game/content/GameContent.h"
#include "game/debug/DebugButtons.h"
#include "game/levels/Level.h"
#include "game/levels/LevelController.h"
#include "game/music/MusicPlayer.h"
#include "game/music/MusicResources.h"
#include "game/player/CameraPriorityChange.h"
#include "game/player/MergeLogic.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerContainer.h"
#include "game/player/PlayerController.h"
#include "game/sounds/GameSounds.h"
#include "game/sounds/SoundBank.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LookRotation.h"
#include "game/templates/TemplateLibrary.h"
#include "game/ui/rateus/RateUsScreenBuilder.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/screens/ScreenBuilder.h"
#include "game/ui/settings/SettingsPanelBuilder.h"
#include "game/ui/tutorial/TutorialBuilder.h"

namespace {

// Each scene component stands on an object of its own.
template <class T, class... Args>
T& AddOwn(engine::Scene& scene, std::string name, Args&&... args) {
  return scene.CreateObject(std::move(name)).AddComponent<T>(std::forward<Args>(args)...);
}

// The same with the lifetime token its subscriptions are registered with.
template <class T, class... Args>
T& AddSubscriber(engine::Scene& scene, std::string name, Args&&... args) {
  engine::SceneObject& object = scene.CreateObject(std::move(name));
  object.AddComponent<engine::DestroyNotifier>();
  return object.AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace

GameScene ComposeGameScene(engine::Scene& scene, const GameContent& content,
                           const TemplateLibrary& templates, const GameSceneOptions& options) {
  const SquadDef& squad = content.squad;
  GameScene made;

  // The layers first of all: every object built from here on (bodies, enemy models, stages)
  // lands on its layer, and the layer matrix decides what meets what from the first step.
  GameLayers::Install();

  // The creation order. Components are created in this order when the scene load ends, so
  // each subscribes to the hub before those below it (the order of effects of every signal)
  // and starts before them. Stages and bodies come later still: they subscribe when they are
  // built and when first taken from their pool. SignalOrder.h lists the delivery order this
  // gives the main signals, and a test holds the scene to it.

  // 1. The poolers first: everything below may take from a pool, and they must be known to
  //    PoolingExt when it does.
  made.genericPooler = &AddOwn<GenericPooler>(scene, "Pools");
  made.autoPooler = &AddOwn<AutoPooler>(scene, "Auto Pools");

  // 2. The pre-warmer, once the poolers are there: it fills their pools when it starts,
  //    before the stage driver starts and builds the first stage, which then copies nothing.
  made.poolingPreWarmer =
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
  //    poll and subscribes to nothing. The HUD's joystick frame (11) switches it on for the run
  //    only and keeps its rings between the HUD's bars.
  made.floatingJoystick = &AddOwn<engine::FloatingJoystick>(scene, "Joystick", squad.joystick);

  // 6. The squad spawner, before the stage driver: the first stage, built when the driver
  //    starts, hands its places to the spawner as it is created, and the spawner's own start
  //    has published the tuning by then.
  made.playerContainer = &AddSubscriber<PlayerContainer>(
      scene, "Squad",
      PlayerContainer::Wiring{
          .playerBody = &templates.Body(),
          .tuning = squad,
          .topBodyLevel =
              static_cast<std::int32_t>(std::max(squad.models.size(), content.enemyModels.size())) -
              1});

  // 7. The stage driver: on LoadLevel it builds the next stage (whose places reach the
  //    spawner at once) before the bodies, which subscribe when first taken from the pool,
  //    go back to it.
  made.levelController = &AddSubscriber<LevelController>(
      scene, "Level Controller",
      LevelController::Wiring{.levelList = &templates.Catalogue(),
                              .levelTemplates = templates.Stages()});

  // 8. Merging, after the main camera it casts its pick ray through and before steering: on
  //    GameStarted it stops first and puts a body still held back on its place before
  //    steering takes the strongest and the body starts to run with its collider on.
  made.mergeLogic = &AddSubscriber<MergeLogic>(
      scene, "Merge Logic",
      MergeLogic::Wiring{.gameCamera = made.mainCamera, .layerMask = GameLayers::PickMask()});

  // 9. Steering, before every stage and body: on GameStarted it takes the strongest body and
  //    switches on before the body starts to run; on LevelComplete it stops first.
  made.playerController =
      &AddSubscriber<PlayerController>(scene, "Player Controller",
                                       PlayerController::Wiring{.swipeSpeed = squad.swipeSpeed,
                                                                .virtualCamera = made.runCamera,
                                                                .joystick = made.floatingJoystick});

  // 10. The camera switch, after steering: on GameStarted the run camera goes live with its
  //     follow target already set; RequestLobbyTransition hands the view back to the lobby.
  made.cameraPriorityChange = &AddSubscriber<CameraPriorityChange>(
      scene, "Camera Priority Change", CameraPriorityChange::Wiring{.gameCamera = made.runCamera});

  // 11. The screens, after the game's scene-wide components: in each delivery they show what
  //     the game has just done (LevelComplete comes once the body has raised CurrentLevel and
  //     steering has stopped). They come before every stage and body, so on
  //     LevelGenerationCompleted they are relabelled and reset before the stage's Level places
  //     the squad and announces the strongest, which the HUD then follows. Creation order is
  //     drawing order on the canvas: the lobby, its touch blocker, the HUD, then the win and
  //     fail screens on top. The confetti rides under the main camera. The splash blocker,
  //     on a canvas of its own over all, registers its update now, before anything that reads
  //     touches registers, so it resets input before they read it.
  made.screensCanvas = &ScreenBuilder::BuildScreensCanvas(scene);
  engine::SceneObject& canvas = made.screensCanvas->sceneObject();
  made.lobbyScreen = &ScreenBuilder::BuildLobbyScreen(canvas);
  made.gameScreen = &ScreenBuilder::BuildGameScreen(canvas, made.floatingJoystick);
  made.winScreen = &ScreenBuilder::BuildWinScreen(canvas);
  made.failScreen = &ScreenBuilder::BuildFailScreen(canvas);
  made.confetti = &ScreenBuilder::BuildConfetti(mainCamera);
  made.splashScreenBlocker = &ScreenBuilder::BuildSplashBlocker(scene);

  // 12. What lies over the screens on their canvas, after them, so it is drawn over them and
  //     hears each signal once they have reacted. The settings panel sits in the lobby's root,
  //     shown with the lobby. The merge hint hears SendSpawnedBodies before the stage's Level
  //     (built later) and hides the lobby's play button while it runs; the steering hint sits
  //     in the HUD's root, so it swings each time the HUD is shown in the first runs, until
  //     the player steers.
  //     The debug buttons, only when asked for, lie under the rate-us panel.
  made.settingsPanel = BuildSettingsPanel(*made.lobbyScreen->Root()).panel;
  made.mergeTutorial = &BuildMergeTutorial(canvas, *made.mainCamera, made.lobbyScreen->PlayBtn());
  made.movingTutorial = &BuildMovingTutorial(*made.gameScreen->Root(), *made.floatingJoystick);
  if (options.debugUi) {
    const DebugButtons debug = BuildDebugButtons(canvas);
    made.forceFailLevelBtn = debug.forceFail;
    made.incrementLevelProgressBtn = debug.incrementProgress;
  }

  // 13. The rate-us panel last, the modal on top of all: on ShowRateUs the fail and win
  //     screens have hidden before it shows itself or, skipping, asks for the lobby.
  made.rateUsScreen = &BuildRateUsScreen(canvas);
  // Every button on the screens, built by now, answers a press as look.json says.
  std::vector<engine::Button*> buttons;
  canvas.GetComponentsInChildren(buttons, /*includeInactive=*/true);
  for (engine::Button* button : buttons) button->SetLook(content.look.buttons);

  // 14. Analytics after everything the player sees and plays: it only listens and reports,
  //     so in each delivery it sees what the game and its screens have made of the signal (on
  //     LevelComplete the body has already raised the level counter; on LoadLevel the stage
  //     driver has taken the load). The tracker before the publisher's reports. The
  //     publisher's SDK is set up as its component is created, before any report; the
  //     attribution and then the game analytics SDK start when their components start, in the
  //     first frame, and the journal sender opens its journal then, before the first stage is
  //     announced at that frame's end.
  made.eventJournalSender = &AddOwn<Analytics::EventJournalSender>(scene, "Analytics Journal");
  made.analyticsTracker = &AddSubscriber<Analytics::AnalyticsTracker>(
      scene, "Analytics",
      Analytics::AnalyticsTracker::Wiring{.analytics = {made.eventJournalSender}});
  made.zelkAnalytics = &AddSubscriber<Analytics::ZELKAnalytics>(scene, "Publisher Analytics");
  made.attributionIntegration = &AddOwn<Integration::AttributionIntegration>(
      scene, "Attribution", content.services.attribution);
  made.metricsIntegration = &AddOwn<Integration::MetricsIntegration>(scene, "Game Analytics");

  // 15. The music player: it hears no signal and takes only the engine's own per-frame call,
  //     so where it stands changes no order of effects. Its settings come from music.json;
  //     this scene's load ("Game", as music.json names it) reaches it as the first frame
  //     begins, and its track fades in from there. The sound switch mutes the listener above
  //     it (the profile sets the listener's volume).
  made.musicPlayer = &AddOwn<MusicPlayer>(
      scene, "Music Player",
      MusicPlayer::Wiring{.resources = std::make_shared<MusicResources>(content.music),
                          .sceneName = "Game"});

  // 16. The world's look (light, sky, fog, shadows from look.json): a setting of the
  //     renderer, not a component, so it takes no part in the order of effects.
  engine::RenderLook::Set(ToRenderLook(content.look));

  // 17. The sound effects last: they only listen, so in each delivery they answer what the
  //     game has made of the signal (on LevelComplete the win screen is up), and they stand
  //     after merging and the stage driver, which they are given. Each run's stage and runner
  //     are heard from GameStarted, when that stage is built. The sound switch silences them
  //     with the music, through the listener.
  made.gameSounds = &AddSubscriber<GameSounds>(
      scene, "Game Sounds",
      GameSounds::Wiring{.sounds = std::make_shared<SoundBank>(content.sounds),
                         .mergeLogic = made.mergeLogic,
                         .levelController = made.levelController});

  return made;
}
