#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "game/content/CameraFraming.h"

// A stage's ground: it starts at z = 0 and runs along +Z; x = 0 is its middle. World units.
struct TrackDef {
  float length = 0.f;
  float width = 0.f;
};

// Where one body of the squad stands in the lobby, on the track's floor.
struct PlaceDef {
  float x = 0.f;
  float z = 0.f;
};

// The lobby's camera. Its priority must lie between the run camera's two (0 and 3) for the
// switch between them to show.
struct LobbyCameraDef {
  engine::VirtualCamera::Settings settings{.priority = 1, .framedAspect = kContentCameraAspect};  // priority, fieldOfView
  glm::vec3 position{0.f, 7.f, -5.f};
  glm::vec3 lookAt{0.f, 0.f, 3.f};
};

struct LobbyDef {
  std::vector<PlaceDef> places;  // place 0 takes the strongest body
  LobbyCameraDef camera;
};

enum class GateKind { Power, Speed };

// A gate across part of the track: power adds a level, speed a speed step.
struct GateDef {
  GateKind kind = GateKind::Speed;
  float x = 0.f;                     // its middle, across the track
  float z = 0.f;                     // along the track
  glm::vec3 size{2.6f, 2.6f, 0.4f};  // the trigger volume: width, height, depth
};

struct RowEnemyDef {
  int level = 1;
  float x = 0.f;  // across the track
};

// Two enemies holding hands: indices into the row's enemies. In a knock-off the first turns
// left and the second right.
using JointPair = std::array<int, 2>;

// Enemies standing across the track at one z. Their models show up 0, 1, 2, ... seconds
// after the run starts, in list order.
struct RowDef {
  float z = 0.f;
  std::vector<RowEnemyDef> enemies;
  // After loading, always the row's joints: as the file lists them, or (when it lists none)
  // one between each two neighbours across the track, the left one first.
  std::vector<JointPair> joints;
};

// One stage template, from content/stages/NN-name.json.
struct StageDef {
  std::string name;  // the file name's part after the number; the level's name
  bool isTutorial = false;
  TrackDef track;
  LobbyDef lobby;
  std::vector<GateDef> gates;  // in the order the body meets them
  std::vector<RowDef> rows;    // the same; the last one ends every run
};
