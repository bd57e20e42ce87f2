/*
 * Lays out the stage as a flat list of pieces and supplies the runner's movement along it.
 * StageLayout appends ground, bodies, enemy rows with their joints, then gates, calling AddEnemy
 * for each model. The result is the same on every call, so worlds built from it match.
 */
#include "bench/physics/StageLayout.h"

namespace physicsbench {
namespace {

// Offsets are from the point between the feet, at floor height: a leg 0.8 high centred at 0.4 just
// reaches the ground.
void AddEnemy(std::vector<StagePiece>& pieces, int enemy, glm::vec3 feet) {
  const auto bone = [&](PieceShape shape, glm::vec3 offset, glm::vec3 size) {
    pieces.push_back({PieceRole::Bone, shape, feet + offset, size, kEnemyLayer, enemy});
  };
  bone(PieceShape::Box, {0.f, 1.1f, 0.f}, {0.4f, 0.6f, 0.25f});        // torso
  bone(PieceShape::Sphere, {0.f, 1.6f, 0.f}, {0.15f, 0.f, 0.f});       // head
  bone(PieceShape::Capsule, {-0.35f, 1.1f, 0.f}, {0.06f, 0.6f, 0.f});  // arms
  bone(PieceShape::Capsule, {0.35f, 1.1f, 0.f}, {0.06f, 0.6f, 0.f});
  bone(PieceShape::Capsule, {-0.12f, 0.4f, 0.f}, {0.08f, 0.8f, 0.f});  // legs
  bone(PieceShape::Capsule, {0.12f, 0.4f, 0.f}, {0.08f, 0.8f, 0.f});
}

}  // namespace

std::vector<StagePiece> StageLayout() {
  std::vector<StagePiece> pieces;
  // Centred half a unit down, so that the top face lies at y = 0.
  pieces.push_back({PieceRole::Ground, PieceShape::Box, {0.f, -0.5f, 100.f}, {20.f, 1.f, 260.f}});
  pieces.push_back(
      {PieceRole::Runner, PieceShape::Capsule, {0.f, 0.8f, 0.f}, {0.3f, 1.6f, 0.f}, kBodyLayer});
  for (int i = 0; i < 3; ++i)
    pieces.push_back({PieceRole::LobbyBody,
                      PieceShape::Capsule,
                      {-2.f + 2.f * static_cast<float>(i), 0.8f, -6.f},
                      {0.3f, 1.6f, 0.f},
                      kBodyLayer});
  int enemy = 0;
  for (int row = 0; row < kEnemyCount / 4; ++row) {
    // Ten rows, from z = 20 to z = 200.
    const float z = 20.f + 20.f * static_cast<float>(row);
    // Enemies stand at x = -1.5, -0.5, 0.5 and 1.5, which puts the three joints at -1, 0 and 1.
    for (int i = 0; i < 4; ++i) AddEnemy(pieces, enemy++, {-1.5f + static_cast<float>(i), 0.f, z});
    for (int j = 0; j < 3; ++j)  // hands meet halfway between neighbours
      pieces.push_back({PieceRole::Joint,
                        PieceShape::Box,
                        {-1.f + static_cast<float>(j), 1.1f, z},
                        {0.4f, 0.4f, 0.4f},
                        kTriggerLayer});
  }
  // Gates alternate sides, starting at negative x, from z = 12 to z = 188.
  for (int g = 0; g < 12; ++g)
    pieces.push_back({PieceRole::Gate,
                      PieceShape::Box,
                      {g % 2 ? 1.5f : -1.5f, 1.5f, 12.f + 16.f * static_cast<float>(g)},
                      {2.5f, 3.f, 0.5f},
                      kTriggerLayer});
  return pieces;
}

// The overshoot is dropped: 209.9 + 0.2 passes 210 and gives 0, not 0.1.
float NextRunnerZ(float z) { return z + kRunnerStep > kTrackLength ? 0.f : z + kRunnerStep; }

}  // namespace physicsbench
