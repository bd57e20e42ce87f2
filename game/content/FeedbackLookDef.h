#pragma once

#include <glm/glm.hpp>
#include <string>

// The answers a body gives to what happens to it, besides its particle effects: texts that
// rise over it, a punch of its size, a shake, the camera's jolt. World units, seconds.

// A text that rises over the body for a moment and fades (what a merge or a gate gave).
struct PopupLookDef {
  glm::vec4 color{1.f};
  float size = 0.5f;  // letter height
  float rise = 0.9f;  // how far it climbs over its life
  float time = 0.9f;  // its life
};

// A text that stands over the body while something holds ("MAX" at the top level).
struct TagLookDef {
  glm::vec4 color{1.f};
  float size = 0.35f;  // letter height
};

// A short swell of the body's figure and back (a merged body's pop).
struct PunchLookDef {
  float scale = 1.3f;  // the figure's size at the top of the punch
  float time = 0.25f;  // there and back
};

// A quick side-to-side jolt of the body (a refused merge).
struct ShakeLookDef {
  float distance = 0.12f;  // sideways, world units
  float time = 0.3f;       // the whole shake
};

// The camera's jolt when the body hits a row.
struct CameraJoltDef {
  float trauma = 0.6f;     // 0 to 1: how hard; the sway goes with its square
  float distance = 0.35f;  // the sway at full trauma
  float frequency = 17.f;  // sways per second
  float decay = 2.5f;      // trauma lost per second
};

// The words the popups and tags say.
struct BodyTextsDef {
  std::string merge = "+1";       // over a body a merge raised
  std::string power = "+1 LVL";   // at the runner, through a power gate
  std::string speed = "SPEED ↑";  // at the runner, through a speed gate
  std::string recruit = "+";      // before the number of enemies a knock recruited
  std::string max = "MAX";        // over a lobby body at the top level
  std::string fever = "FEVER!";   // the banner when fever begins
};
