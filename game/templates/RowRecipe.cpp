/*
 * Turns a RowDef into scene objects: a row, its enemies, and a joint for each pair of enemies the
 * definition links. Build works in that order because each step needs the one before: joints look
 * up their enemies by index in the wiring, and the Row component takes over the finished wiring at
 * the end. The burst looks and the enemy model list are prepared once in the constructor and
 * reused by each Build call.
 */
#include "game/templates/RowRecipe.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/obstacles/BreakJointVFX.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/Joint.h"
#include "game/obstacles/Row.h"
#include "game/templates/GameLayers.h"
#include "game/templates/ParticleLook.h"
#include "game/templates/PlacedObjects.h"

namespace {
constexpr std::uint32_t kFlashSeed = 0x464C5348u;  // a look only: the game's sequence is not drawn
}  // namespace

RowRecipe::RowRecipe(const JointLookDef& joints, std::vector<const engine::Template*> enemyModels)
    : _height(joints.height),
      _depth(joints.depth),
      _breakEffect(BurstOf(joints.breakEffect)),
      _breakFlash(BurstOf(joints.breakFlash, kFlashSeed)),
      _enemyModels(std::move(enemyModels)) {}

void RowRecipe::Build(engine::SceneObject& rows, const RowDef& def, std::size_t index,
                      engine::DestroyNotifier& token) const {
  engine::SceneObject& object = AddPlaced(rows, "Row " + std::to_string(index), {0.f, 0.f, def.z});
  Row::Wiring wiring;
  // Enemies face the body that runs at them, down -Z.
  const glm::quat facingTheRunner = glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f));
  for (std::size_t e = 0; e < def.enemies.size(); ++e) {
    engine::SceneObject& standing =
        AddPlaced(object, "Enemy " + std::to_string(e), {def.enemies[e].x, 0.f, 0.f});
    standing.transform().SetLocalRotation(facingTheRunner);
    // Pushed in definition order, so enemiesInRow[i] is the object named "Enemy i". The joint
    // pairs below rely on that match.
    wiring.enemiesInRow.push_back(&standing.AddComponent<Enemy>(
        Enemy::Wiring{.Level = def.enemies[e].level, .enemiesByLevel = _enemyModels}));
  }
  for (const JointPair& pair : def.joints) {
    // A pair holds positions in def.enemies, and the lookup has no range check, so both numbers
    // must be below the row's enemy count.
    Enemy* first = wiring.enemiesInRow[static_cast<std::size_t>(pair[0])];
    Enemy* second = wiring.enemiesInRow[static_cast<std::size_t>(pair[1])];
    const float a = first->transform().LocalPosition().x;
    const float b = second->transform().LocalPosition().x;
    // Enemies and joint share the row as parent, so their local x values can be averaged directly.
    // Enemies at x = -1.5 and 0.5 put the joint at -0.5, with a box 2 wide that reaches exactly
    // from one to the other.
    engine::SceneObject& place =
        AddPlaced(object, "Joint " + std::to_string(pair[0]) + "-" + std::to_string(pair[1]),
                  {(a + b) * 0.5f, 0.f, 0.f});
    place.SetLayer(GameLayers::kTrigger);
    // The joint is handed its volume, so the volume comes first on the joint's object.
    auto& volume = place.AddComponent<engine::BoxCollider>(
        engine::BoxColliderSettings{.size = {std::abs(b - a), _height, _depth},
                                    .center = {0.f, _height * 0.5f, 0.f},
                                    .isTrigger = true});
    auto& joint = place.AddComponent<Joint>(
        Joint::Wiring{.thisJointCollider = &volume, .enemiesInJoint = {first, second}});
    // Called in both directions, since each call is made on one enemy and names only its partner.
    first->HoldHandsWith(*second);
    second->HoldHandsWith(*first);
    joint._ltt = &token;
    place
        .AddComponent<BreakJointVFX>(BreakJointVFX::Wiring{
            .thisParticleSystem = &AddPlaced(place, "Break Effect", {0.f, _height * 0.5f, 0.f})
                                       .AddComponent<engine::ParticleSystem>(_breakEffect),
            .flash = &AddPlaced(place, "Break Flash", {0.f, _height * 0.5f, 0.f})
                          .AddComponent<engine::ParticleSystem>(_breakFlash),
            .joint = &joint})
        ._ltt = &token;
    wiring.jointsInRow.push_back(&joint);
  }
  // Added once its enemies and joints (its children) exist, to be handed them.
  object.AddComponent<Row>(std::move(wiring))._ltt = &token;
}
