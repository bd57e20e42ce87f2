#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "tests/game/player/PlayerFixture.h"

namespace engine {
class Camera;
class ParticleSystem;
class SceneObject;
class TrailRenderer;
}  // namespace engine

class Mergeable;
class MergeLogic;
class PlayerAnimator;
class PlayerContainer;

namespace lobbytest {
constexpr float kIdleLength = 2.f;  // seconds, of the models' idle state
constexpr float kFeverBurstSeconds = 10.f;  // outlasts the fever, so a stop would show
constexpr glm::vec4 kFeverGlow{1.f, 0.4f, 0.1f, 1.f};
}  // namespace lobbytest

struct LobbyOptions {
  int maxLevel = 5;
  float speedStep = 0.5f;
  float maxSpeed = 3.f;
};

// The lobby as the scene and the stage would build it: a camera looking down at four places on
// a ground plane, the squad spawner, merging seeing the bodies on their layer, and a stage's
// level run that announces the strongest body. The bodies are the game's own, from the template
// library and a tiny squad (ten models, the first shown; an animator with "speed", "fallen",
// an idle state and a fallen state).
class LobbyFixture : public PlayerFixture {
 public:
  static Mergeable& MergeOf(const PlayerBody& body);
  static PlayerAnimator& ModelAnimator(const PlayerBody& body, int model);
  static PlayerAnimator& ShownModel(const PlayerBody& body);
  static engine::ParticleSystem& LevelUpEffect(const PlayerBody& body);
  static engine::ParticleSystem& FeverBurst(const PlayerBody& body);
  static engine::ParticleSystem& FeverStream(const PlayerBody& body);
  static engine::TrailRenderer& FeverTrailOf(const PlayerBody& body);

 protected:
  void StartLobby(const LobbyOptions& options = {});

  // Saves these levels and builds the stage as the stage driver does; returns the placed
  // bodies (strongest first) once physics has seen them.
  std::vector<PlayerBody*> OpenLobby(const std::vector<int>& levels);

  // Where the camera shows a world point, and the middle of a body's shown model.
  glm::vec2 ScreenPoint(glm::vec3 world) const;
  glm::vec2 ScreenPoint(const PlayerBody& body) const;
  glm::vec3 PlacePosition(int place) const;

  // One frame each, through the engine's input injection.
  void Press(glm::vec2 at);
  void MoveTo(glm::vec2 at);
  void Release(glm::vec2 at);
  // Press on `from`, move to `to` and hold there a few frames, release.
  void Drag(glm::vec2 from, glm::vec2 to);

  engine::Camera* camera = nullptr;
  MergeLogic* merging = nullptr;
  PlayerContainer* container = nullptr;
  std::vector<engine::SceneObject*> places;
  std::vector<PlayerBody*> announced;  // Hub::UpdateStrongest, in order
};
