/*
 * Builds a timeline by choosing a start time for each added tween and passing it to
 * TweenSystem::Adopt, which extends the sequence. Append reads the current end, Join the last
 * start.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

Sequence& Sequence::Append(Tween tween) {
  // Two 1 s tweens appended in turn start at 0 and 1, and the duration grows to 2.
  if (const TweenSlot* slot = TweenSystem::Find(_id))
    TweenSystem::Adopt(_id, tween.Id(), slot->duration);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (const TweenSlot* slot = TweenSystem::Find(_id))
    TweenSystem::Adopt(_id, tween.Id(), slot->lastStart);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  TweenSystem::Adopt(_id, tween.Id(), atSeconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenSlot* slot = TweenSystem::Find(_id)) {
    slot->lastStart = slot->duration;  // a Join after this starts with the interval
    slot->duration += seconds;
  }
  return *this;
}

}  // namespace engine
