#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A filled shape, tinted by the graphic's colour, optionally cut by a fill: horizontal fills
// from the left, vertical from the bottom, radial clockwise from the top. The fill amount is
// kept within [0, 1] (values outside, and NaN as 0, are clamped on the way in).
enum class ImageShape { Solid, RoundedRect, Circle, Coin, Star, Gear, Sound, Vibration, Finger };
enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image final : public Graphic {
 public:
  ImageShape Shape() const { return _shape; }
  void SetShape(ImageShape shape) { _shape = shape; }
  float CornerRadius() const { return _cornerRadius; }  // canvas units, for RoundedRect
  void SetCornerRadius(float radius) { _cornerRadius = radius; }
  FillMethod Fill() const { return _fillMethod; }
  void SetFill(FillMethod method) { _fillMethod = method; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

 private:
  ImageShape _shape = ImageShape::Solid;
  float _cornerRadius = 16.f;
  FillMethod _fillMethod = FillMethod::None;
  float _fillAmount = 1.f;
};

}  // namespace engine
