/*
 * Keeps a list of pooled segments in step with the wanted row length and sets each one full or
 * empty. SetSegmentCount must run before FillFirst has anything to fill, and again after
 * ResetSegments. A segment in the list is on loan from the pool until it is decommissioned.
 */
#include "game/ui/progress/ProgressBarMultiSegmentUI.h"

#include <algorithm>
#include <cstddef>

#include "framework/pooling/PoolingExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/ui/progress/ProgressBarSegment.h"

void ProgressBarMultiSegmentUI::Awake() {
  RequireField(*this, _segmentTemplate, "_segmentTemplate");
  RequireField(*this, _content, "_content");
}

void ProgressBarMultiSegmentUI::SetSegmentCount(int segmentCount) {
  // Clamped before the cast, as -1 would become a huge unsigned count.
  const auto wanted = static_cast<std::size_t>(std::max(segmentCount, 0));
  if (_segments.size() < wanted) _segments.reserve(wanted);
  while (_segments.size() < wanted) {
    auto& segment = PoolingExt::Pool<ProgressBarSegment>(*_segmentTemplate);
    segment.SetValue(0.f, true);
    segment.AttachTo(*_content);
    _segments.push_back(&segment);
  }
  // Segments kept from the previous row may still be full: going from 5 to 3 empties the first
  // three and returns the last two.
  for (std::size_t i = 0; i < wanted; ++i) _segments[i]->SetValue(0.f, true);
  while (_segments.size() > wanted) {
    _segments.back()->Decommission();
    _segments.pop_back();
  }
}

void ProgressBarMultiSegmentUI::FillFirst(int segmentCount, bool fillInstant,
                                          bool fillInstantZero) {
  for (std::size_t i = 0; i < _segments.size(); ++i) {
    // The signed comparison lets a negative count fill none, and a count beyond the row fills it
    // whole.
    if (static_cast<long long>(i) < segmentCount)
      _segments[i]->SetValue(1.f, fillInstant);
    else
      _segments[i]->SetValue(0.f, fillInstantZero);
  }
}

void ProgressBarMultiSegmentUI::ResetSegments() {
  for (ProgressBarSegment* segment : _segments) segment->Decommission();
  // The pool may hand these segments to another user, so no pointer to them is kept.
  _segments.clear();
}
