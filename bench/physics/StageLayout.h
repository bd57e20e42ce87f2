#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace physicsbench {

enum class PieceShape { Box, Sphere, Capsule };
enum class PieceRole { Ground, Runner, LobbyBody, Bone, Gate, Joint };

// One collider of the benchmark stage, as both worlds build it.
struct StagePiece {
  PieceRole role;
  PieceShape shape;
  glm::vec3 position;  // world
  glm::vec3 size;      // box: edge lengths; sphere: x radius; capsule: x radius, y height
  int layer = 0;
  int enemy = -1;  // bones: the enemy model they belong to
};

inline constexpr int kBodyLayer = 8;
inline constexpr int kEnemyLayer = 9;
inline constexpr int kTriggerLayer = 10;
inline constexpr int kEnemyCount = 40;
inline constexpr float kRunnerStep = 0.2f;  // units per step, as steering at speed 1 moves
inline constexpr float kTrackLength = 210.f;
inline constexpr float kSteerDegrees = 2.5f;  // the runner's model turns this way and back

// A populated stage: ground, 1 running body, 3 lobby bodies, 40 enemy models of 6 ragdoll
// bones in rows of four, 12 gate triggers and 30 joint triggers between holding hands.
std::vector<StagePiece> StageLayout();

// The runner's next z: forward along the track and back to the start at its end.
float NextRunnerZ(float z);

}  // namespace physicsbench
