#pragma once

struct GameContent;
class TemplateLibrary;
class GenericPooler;
class AutoPooler;
class PoolingPreWarmer;
class PlayerContainer;
class LevelController;
class MergeLogic;
class PlayerController;
class CameraPriorityChange;
class MusicPlayer;
class GameSounds;
namespace Analytics {
class AnalyticsTracker;
class EventJournalSender;
class ZELKAnalytics;
}  // namespace Analytics
namespace Integration {
class AttributionIntegration;
class MetricsIntegration;
}  // namespace Integration
class LobbyScreen;
class GameScreen;
class WinScreen;
class FailScreen;
class Confetti;
class SplashScreenBlocker;
class SettingsPanel;
class RateUsScreen;
class MergeTutorial;
class MovingTutorial;
class ForceFailLevelBtn;
class IncrementLevelProgressBtn;

namespace engine {
class Camera;
class Canvas;
class CameraBrain;
class FloatingJoystick;
class Scene;
class VirtualCamera;
}  // namespace engine

// The game's scene-wide components, as composed; the scene owns them. Stages, bodies and
// enemy models come and go under the stage driver and the pools.
struct GameScene {
  GenericPooler* genericPooler = nullptr;
  AutoPooler* autoPooler = nullptr;
  PoolingPreWarmer* poolingPreWarmer = nullptr;
  engine::Camera* mainCamera = nullptr;
  engine::CameraBrain* cameraBrain = nullptr;
  engine::VirtualCamera* runCamera = nullptr;
  engine::FloatingJoystick* floatingJoystick = nullptr;
  PlayerContainer* playerContainer = nullptr;
  LevelController* levelController = nullptr;
  MergeLogic* mergeLogic = nullptr;
  PlayerController* playerController = nullptr;
  CameraPriorityChange* cameraPriorityChange = nullptr;
  Analytics::EventJournalSender* eventJournalSender = nullptr;
  Analytics::AnalyticsTracker* analyticsTracker = nullptr;
  Analytics::ZELKAnalytics* zelkAnalytics = nullptr;
  Integration::AttributionIntegration* attributionIntegration = nullptr;
  Integration::MetricsIntegration* metricsIntegration = nullptr;
  engine::Canvas* screensCanvas = nullptr;  // the screens' canvas; panels over them go on it
  LobbyScreen* lobbyScreen = nullptr;
  GameScreen* gameScreen = nullptr;
  WinScreen* winScreen = nullptr;
  FailScreen* failScreen = nullptr;
  Confetti* confetti = nullptr;
  SplashScreenBlocker* splashScreenBlocker = nullptr;
  SettingsPanel* settingsPanel = nullptr;
  MergeTutorial* mergeTutorial = nullptr;
  MovingTutorial* movingTutorial = nullptr;
  ForceFailLevelBtn* forceFailLevelBtn = nullptr;                  // with debugUi only
  IncrementLevelProgressBtn* incrementLevelProgressBtn = nullptr;  // with debugUi only
  RateUsScreen* rateUsScreen = nullptr;
  MusicPlayer* musicPlayer = nullptr;
  GameSounds* gameSounds = nullptr;
};

// What a run composes beyond the game itself.
struct GameSceneOptions {
  bool debugUi = false;  // the two debug scene buttons (fail the level, raise its progress)
};

// Composes the game's scene on `scene` (during the host's first scene load) from checked
// content and the template library, which must outlive the scene. The creation order is
// fixed in GameScene.cpp, where each entry says why it stands where it stands: components
// are created in that order, so it is the order in which they subscribe and start.
GameScene ComposeGameScene(engine::Scene& scene, const GameContent& content,
                           const TemplateLibrary& templates, const GameSceneOptions& options = {});
