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
  struct Wiring {
    engine::Image* fillImage = nullptr;  // its fill amount is the bar's fill
    float fillSpeed = 1.f;               // fill units per second
  };

  explicit ProgressBarUI(const Wiring& wiring)
      : _fillImage(wiring.fillImage), _fillSpeed(wiring.fillSpeed) {}

  // percentage: 0 to 1 (held to it). Instant sets the fill now (a glide already running ends on its
  // next frame); otherwise the bar glides there.
  void ProgressChanged(float percentage, bool isInstant);

  float Fill() const;
  bool IsGliding() const { return _isGliding; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Image& FillImage() const;
  void StopGliding();

  engine::Image* _fillImage;
  float _fillSpeed;

  float _fillToValue = 0.f;
  bool _isGliding = false;
};
