#pragma once

namespace engine {

enum class BlendStyle {
  Cut,        // the new camera at once
  EaseInOut,  // slow start, slow end (smoothstep)
  Linear,
};

// How the camera brain moves from one virtual camera to the next.
struct CameraBlend {
  BlendStyle style = BlendStyle::EaseInOut;
  float seconds = 0.5f;  // game time; 0 cuts

  // The new camera's share of the picture after `elapsed` seconds, 0 to 1.
  float Weight(float elapsed) const;
  bool IsCut() const { return style == BlendStyle::Cut || seconds <= 0.f; }
};

}  // namespace engine
