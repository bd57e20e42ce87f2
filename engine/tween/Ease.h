#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
};

// Eased progress for t in [0, 1]: 0 at t = 0 and 1 at t = 1; the back eases overshoot by the
// usual 1.70158 (in-out: times 1.525) in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
