#pragma once

#include <cstdint>

namespace engine {

// Engine time, written by the frame loop only. Seconds throughout.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;  // one physics step

  static float DeltaTime() { return s_deltaTime; }  // this frame's length
  static float FixedDeltaTime() { return kFixedDeltaTime; }
  static float GameTime() { return s_gameTime; }               // sum of frame deltas
  static float FixedTime() { return s_fixedTime; }             // sum of physics steps
  static double RealTimeSinceStartup() { return s_realTime; }  // wall clock (virtual headless)
  static int FrameCount() { return s_frameCount; }             // 1 in the first frame

  // Frame loop only.
  static void BeginFrame(float deltaTime, double realTime);
  static void AdvancePhysicsStep() { s_fixedTime += kFixedDeltaTime; }
  static void Reset();

 private:
  static inline float s_deltaTime = 0.f;
  static inline float s_gameTime = 0.f;
  static inline float s_fixedTime = 0.f;
  static inline double s_realTime = 0.0;
  static inline int s_frameCount = 0;
};

}  // namespace engine
