/*
 * Builds a whole stage under the root it is given, from a copy of the stage's definition. The root
 * gets its lifetime token first, because the level, the track progress, the gates and the rows are
 * all handed it. Track and lobby are laid out here, while gates and rows are delegated to their
 * own recipes, one call per definition.
 */
#include "game/templates/StageRecipe.h"

#include <cstddef>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "game/levels/Level.h"
#include "game/levels/TrackProgress.h"
#include "game/templates/LookRotation.h"
#include "game/templates/PlacedObjects.h"
#include "game/templates/StagePlaces.h"

namespace {

constexpr glm::vec4 kGroundColor{0.78f, 0.80f, 0.84f, 1.f};
constexpr glm::vec4 kWallColor{0.45f, 0.48f, 0.56f, 1.f};

std::string Numbered(const char* name, std::size_t index) {
  return name + std::string(" ") + std::to_string(index);
}

// A solid, drawn box.
void AddBlock(engine::SceneObject& parent, const char* name, glm::vec3 center, glm::vec3 size,
              const std::shared_ptr<engine::Material>& material) {
  // The collider is given no size: the scale AddMeshBlock puts on the object stretches it to the
  // drawn box.
  AddMeshBlock(parent, name, center, size, material).AddComponent<engine::BoxCollider>();
}


}  // namespace

// The two materials are made once per recipe, so both walls, and every stage built from this
// recipe, share them.
StageRecipe::StageRecipe(StageDef stage, const ObstaclesDef& obstacles,
                         std::vector<const engine::Template*> enemyModels)
    : _stage(std::move(stage)),
      _gates(obstacles),
      _rows(obstacles.joints, std::move(enemyModels)),
      _ground(std::make_shared<engine::Material>(
          engine::MaterialDesc{.name = "Ground", .color = kGroundColor})),
      _wall(std::make_shared<engine::Material>(
          engine::MaterialDesc{.name = "Wall", .color = kWallColor})) {}

void StageRecipe::operator()(engine::SceneObject& root) const {
  auto& token = root.AddComponent<engine::DestroyNotifier>();
  auto& level = root.AddComponent<Level>(Level::Wiring{.isTutorial = _stage.isTutorial});
  level._ltt = &token;
  // Reads the Level's strongest body when the run starts.
  auto& progress = root.AddComponent<TrackProgress>(
      TrackProgress::Wiring{.level = &level, .trackLength = _stage.track.length});
  progress._ltt = &token;
  BuildTrack(root);
  // BuildLobby runs as part of the argument, so the place objects exist before the StagePlaces
  // that lists them is constructed.
  root.AddComponent<StagePlaces>(StagePlaces::Wiring{.places = BuildLobby(root)});
  BuildGates(root, token);
  BuildRows(root, token);
}

void StageRecipe::BuildTrack(engine::SceneObject& root) const {
  engine::SceneObject& track = root.scene().CreateObject("Track", &root);
  const float width = _stage.track.width;
  const float length = _stage.track.length;
  // The centre sits half a depth below zero, which puts the walking surface at y = 0. A track 100
  // long is centred at z = 50 and so starts at z = 0.
  AddBlock(track, "Ground", {0.f, -kGroundDepth * 0.5f, length * 0.5f},
           {width, kGroundDepth, length}, _ground);
  // Half the track plus half a wall, so the inner face is flush with the ground's edge. For a
  // width of 6 this is 3.25, and the wall covers x from 3 to 3.5.
  const float side = (width + kWallThickness) * 0.5f;
  const glm::vec3 wall{kWallThickness, kWallHeight, length};
  AddBlock(track, "Wall Left", {-side, kWallHeight * 0.5f, length * 0.5f}, wall, _wall);
  AddBlock(track, "Wall Right", {side, kWallHeight * 0.5f, length * 0.5f}, wall, _wall);
}

std::vector<engine::SceneObject*> StageRecipe::BuildLobby(engine::SceneObject& root) const {
  engine::SceneObject& lobby = root.scene().CreateObject("Lobby", &root);
  std::vector<engine::SceneObject*> places;
  for (std::size_t i = 0; i < _stage.lobby.places.size(); ++i) {
    const PlaceDef& place = _stage.lobby.places[i];
    places.push_back(&AddPlaced(lobby, Numbered("Place", i), {place.x, 0.f, place.z}));
  }
  const LobbyCameraDef& camera = _stage.lobby.camera;
  engine::SceneObject& view = AddPlaced(lobby, "Lobby Camera", camera.position);
  // The direction runs from the camera to its target, so the two points must differ for it to have
  // a heading.
  view.transform().SetLocalRotation(LookRotation(camera.lookAt - camera.position));
  view.AddComponent<engine::VirtualCamera>(camera.settings);
  return places;
}

void StageRecipe::BuildGates(engine::SceneObject& root, engine::DestroyNotifier& token) const {
  engine::SceneObject& gates = root.scene().CreateObject("Gates", &root);
  for (std::size_t i = 0; i < _stage.gates.size(); ++i) _gates.Build(gates, _stage.gates[i], i, token);
}

void StageRecipe::BuildRows(engine::SceneObject& root, engine::DestroyNotifier& token) const {
  engine::SceneObject& rows = root.scene().CreateObject("Rows", &root);
  // The list position only numbers the row's name; where the row stands comes from its own z.
  for (std::size_t i = 0; i < _stage.rows.size(); ++i) _rows.Build(rows, _stage.rows[i], i, token);
}
