#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class SceneObject;
}

// One arm of an enemy as it reaches for a neighbour's hand across the gap between them: it
// turns out sideways from hanging down, far enough for its hand to meet the neighbour's
// halfway, and where the gap is too wide for that, a link drawn on from the hand bridges the
// rest. Model axes: +X the figure's right, +Y up.
class HandReach {
 public:
  glm::vec3 shoulder{0.f};              // the arm's pivot
  float armLength = 0.f;                // shoulder to hand, world units; 0: it never reaches
  float mostDegrees = 80.f;             // the furthest it turns out from hanging down
  engine::SceneObject* link = nullptr;  // hangs from the hand along the arm; may be absent
  float linkLength = 1.f;               // the link's drawn length at scale 1

  struct Held {
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};  // the arm's turn off its rest, about the model's z
    float link = 0.f;                        // world units of link beyond the hand
  };

  // How it holds a hand meeting it at x (a neighbour's hand halfway, model axes). A meeting
  // on the other side of the figure, or within the shoulder's reach, leaves the arm down.
  Held Toward(float meetingX) const;
  // The arm hanging: nothing to hold.
  static Held Down() { return {}; }
  // Shows the link at that length, or hides it at 0.
  void Show(const Held& held) const;
};
