#pragma once

#include <cmath>

// The merge hint's finger, showing a drag: it comes down on the first body (shrinking as a
// fingertip pressed on glass), drags it along the line onto its twin, lifts there and rests a
// moment before the next round. The phase follows the engine clock, not the moment the hint
// started. Seconds.
struct DragHint {
  static constexpr float kPress = 0.25f;
  static constexpr float kDrag = 0.8f;
  static constexpr float kLift = 0.25f;
  static constexpr float kRest = 0.4f;
  static constexpr float kRound = kPress + kDrag + kLift + kRest;
  static constexpr float kPressedScale = 0.8f;  // of the finger's own size

  struct Pose {
    float along = 0.f;  // 0 on the first body, 1 on its twin
    float scale = 1.f;  // the finger's scale
  };

  static Pose At(float engineTime) {
    float t = std::fmod(engineTime, kRound);
    if (t < kPress) return {0.f, Lerp(1.f, kPressedScale, t / kPress)};
    t -= kPress;
    if (t < kDrag) return {Smooth(t / kDrag), kPressedScale};
    t -= kDrag;
    if (t < kLift) return {1.f, Lerp(kPressedScale, 1.f, t / kLift)};
    return {1.f, 1.f};
  }

 private:
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Smooth(float t) { return t * t * (3.f - 2.f * t); }  // eases in and out
};
