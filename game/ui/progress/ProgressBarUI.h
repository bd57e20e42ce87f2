#pragma once

#include "engine/core/Component.h"
#include "framework/update/IUpdatable.h"

namespace engine {
class Image;
}

// A bar whose fill image glides towards the last progress it was given, at _fillSpeed fill units
// per second of update time, or jumps there at once. It takes frame updates only while it
// glides; disabling it stops the glide where it stands.
class ProgressBarUI : public engine::Component, public IUpdatable {
 public:
  engine::Image* _fillImage = nullptr;  // content; its fill amount is the bar's fill
  float _fillSpeed = 1.f;               // fill units per second

  // percentage: 0 to 1 (held to it). Instant sets the fill now (a glide already running ends on its
  // next frame); otherwise the bar glides there.
  void ProgressChanged(float percentage, bool isInstant);

  float Fill() const;
  bool IsGliding() const { return _isGliding; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Image& FillImage() const;
  void StopGliding();

  float _fillToValue = 0.f;
  bool _isGliding = false;
};
