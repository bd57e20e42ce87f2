#pragma once

#include "framework/pooling/IGenericPoolElement.h"

namespace engine {
class Transform;
}

class ProgressBarUI;

// One pooled segment of a segmented bar: a bar of its own, filled 0 or 1 by its row.
class ProgressBarSegment : public IGenericPoolElement {
 public:
  struct Wiring {
    ProgressBarUI* progressBar = nullptr;  // the segment's own bar
  };

  explicit ProgressBarSegment(const Wiring& wiring) : _progressBar(wiring.progressBar) {}

  // Forwards to the bar's ProgressChanged.
  void SetValue(float fillAmount, bool isInstant);
  // Moves under `parent` as its last child, then sits on the parent's origin with no rotation
  // and a scale of one (a layout on the parent places it from there).
  void AttachTo(engine::Transform& parent);

  ProgressBarUI& Bar() const;

  bool IsAvailable() const override { return false; }
  void Commission() override;    // activates the object
  void Decommission() override;  // deactivates it and hands it back to its pool

 protected:
  void Awake() override;

 private:
  ProgressBarUI* _progressBar;
};
