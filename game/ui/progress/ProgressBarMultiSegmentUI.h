#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

class ProgressBarSegment;

// A row of pooled segments under _content, each full or empty. Segments come from the pool of
// _segmentTemplate (the generic pooler must be registered) and go back to it.
class ProgressBarMultiSegmentUI : public engine::Component {
 public:
  struct Wiring {
    const engine::Template* segmentTemplate = nullptr;  // carries a ProgressBarSegment
    engine::Transform* content = nullptr;               // the segments' parent
  };

  explicit ProgressBarMultiSegmentUI(const Wiring& wiring)
      : _segmentTemplate(wiring.segmentTemplate), _content(wiring.content) {}

  engine::Transform* Content() const { return _content; }

  // Makes the row exactly `segmentCount` long (below 0 counts as 0), all empty at once: missing
  // segments are taken from the pool and appended, extra ones decommissioned from the last.
  void SetSegmentCount(int segmentCount);
  // The first `segmentCount` segments (as far as there are) fill to 1, the rest empty to 0; each
  // glides unless told to be instant.
  void FillFirst(int segmentCount, bool fillInstant, bool fillInstantZero);
  // Hands every segment back, first to last, and empties the row.
  void ResetSegments();

  const std::vector<ProgressBarSegment*>& Segments() const { return _segments; }

 protected:
  void Awake() override;

 private:
  const engine::Template* _segmentTemplate;
  engine::Transform* _content;
  std::vector<ProgressBarSegment*> _segments;
};
