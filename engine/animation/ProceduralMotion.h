#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace engine {

// The poses that bring our primitive-shape figures to life without skeletal assets. A figure
// is rigged by name: an Animator looks for these objects anywhere under its own object and
// moves each one it finds by a local offset from the pose it had when first bound.
//   "Body"        the whole figure, pivot at the feet; parent of the other parts
//   "Head"        pivot at the neck
//   "ArmL", "ArmR" pivot at the shoulder, hanging down -Y
//   "LegL", "LegR" pivot at the hip, hanging down -Y
// Parts that a model lacks are skipped. Axes are the engine's: +Y up, +Z forward, +X right.
class ProceduralMotion {
 public:
  enum class Motion {
    None,          // the rest pose
    Idle,          // breathing: a slow rise and fall, a small nod, arms swaying
    Run,           // one stride per cycle: legs and arms swing, bounce, forward lean
    FallBackward,  // topples onto its back, arms thrown up; holds the end pose
    TurnLeft,      // turns 90 degrees to its left, arms spread; holds the end pose
    TurnRight,     // the same to its right
  };

  enum class Part { Body, Head, ArmL, ArmR, LegL, LegR };
  static constexpr int kPartCount = 6;
  static constexpr std::array<std::string_view, kPartCount> kPartNames = {"Body", "Head", "ArmL",
                                                                          "ArmR", "LegL", "LegR"};

  // Offset of one part from its rest pose.
  struct Offset {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  };
  using Pose = std::array<Offset, kPartCount>;

  // The pose at a phase in [0, 1]: the cycle position of a looping state, the progress of a
  // one-shot state.
  static Pose Evaluate(Motion motion, float phase);

  // Weighted mix of two poses, weight 0 giving a, 1 giving b.
  static Pose Blend(const Pose& a, const Pose& b, float weight);
};

}  // namespace engine
