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

namespace engine {
class Camera;
class CameraBrain;
class FloatingJoystick;
class Scene;
class VirtualCamera;
}  // namespace engine

// The game's scene-wide components, as composed; the scene owns them. Stages, bodies and
// enemy models come and go under the stage driver and the pools.
struct GameScene {
  GenericPooler* pools = nullptr;
  AutoPooler* autoPools = nullptr;
  PoolingPreWarmer* preWarmer = nullptr;
  engine::Camera* mainCamera = nullptr;
  engine::CameraBrain* cameraBrain = nullptr;
  engine::VirtualCamera* runCamera = nullptr;
  engine::FloatingJoystick* joystick = nullptr;
  PlayerContainer* squad = nullptr;
  LevelController* levels = nullptr;
  MergeLogic* merging = nullptr;
  PlayerController* steering = nullptr;
  CameraPriorityChange* cameraSwitch = nullptr;
};

// Composes the game's scene on `scene` (during the host's first scene load) from checked
// content and the template library, which must outlive the scene. The creation order is
// fixed in GameScene.cpp, where each entry says why it stands where it stands: components
// are created in that order, so it is the order in which they subscribe and start.
GameScene ComposeGameScene(engine::Scene& scene, const GameContent& content,
                           const TemplateLibrary& templates);
