/*
 * Moves a fill image towards a stored target, one step per frame update. ProgressChanged stores
 * the target and either writes the fill at once or registers for updates; OnSystemUpdate then
 * steps the fill until it meets the target and unregisters. _isGliding mirrors that registration,
 * so starts and stops stay paired.
 */
#include "game/ui/progress/ProgressBarUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Image.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"

namespace {

// The tolerance scales with the larger value: about 1e-6 near a full bar, almost nothing near an
// empty one.
bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    std::numeric_limits<float>::denorm_min() * 8.f);
}

}  // namespace

void ProgressBarUI::ProgressChanged(float percentage, bool isInstant) {
  // The fill image shows only [0, 1]; a target beyond it could never be reached, and the bar
  // would glide for ever.
  _fillToValue = std::isnan(percentage) ? 0.f : std::clamp(percentage, 0.f, 1.f);
  if (isInstant) {
    FillImage().SetFillAmount(_fillToValue);
    return;
  }
  // A running glide reads the new target on its next update, so registering again is not needed.
  if (_isGliding) return;
  _isGliding = true;
  UpdateSystemExt::StartUpdate(*this);
}

float ProgressBarUI::Fill() const { return FillImage().FillAmount(); }

void ProgressBarUI::OnSystemUpdate(float deltaTime) {
  engine::Image& image = FillImage();
  const float current = image.FillAmount();
  const float step = _fillSpeed * deltaTime;
  const float distance = _fillToValue - current;
  // The last step lands exactly on the target instead of overshooting: from 0.2 towards 0.5 with a
  // step of 0.2, the fill goes 0.4, then 0.5.
  const float next =
      std::abs(distance) <= step ? _fillToValue : current + (distance > 0.f ? step : -step);
  image.SetFillAmount(next);
  if (Approximately(_fillToValue, next)) StopGliding();
}

void ProgressBarUI::OnDisable() { StopGliding(); }
void ProgressBarUI::OnDestroy() { StopGliding(); }

void ProgressBarUI::Awake() { RequireField(*this, _fillImage, "_fillImage"); }

engine::Image& ProgressBarUI::FillImage() const { return *_fillImage; }

void ProgressBarUI::StopGliding() {
  if (!_isGliding) return;
  _isGliding = false;
  UpdateSystemExt::StopUpdate(*this);
}
