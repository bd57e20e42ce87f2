/*
 * Builds one tween from the component's settings and replays it. Play makes the tween when the
 * handle is dead, restarts it when it has ended and otherwise resumes it, so a Play after Pause
 * goes on from the same point.
 */
#include "engine/tween/TweenAnimation.h"

#include <stdexcept>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

template <class T>
T& Require(const Component& owner, const char* what) {
  if (T* found = owner.GetComponent<T>()) return *found;
  throw std::logic_error(ComponentName(owner) + "has no " + what + " to animate");
}

}  // namespace

void TweenAnimation::Play() {
  if (!_tween.IsActive()) {
    _tween = MakeTween();
    // The settings are read only while making the tween: changing a field later has no effect on a
    // tween that is still alive. Auto-kill is off because the restart below needs the ended tween.
    _tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(false);
  } else if (_tween.IsComplete()) {
    _tween.Restart();
  } else {
    _tween.Play();
  }
}

void TweenAnimation::Pause() { _tween.Pause(); }

Tween TweenAnimation::MakeTween() {
  switch (property) {
    case TweenProperty::Scale:
      return Tweens::ScaleTo(transform(), endValue, duration);
    case TweenProperty::LocalPosition:
      return Tweens::LocalMoveTo(transform(), endValue, duration);
    case TweenProperty::Size:
      return Tweens::SizeTo(Require<UiRect>(*this, "UiRect"), glm::vec2(endValue), duration);
    case TweenProperty::AnchoredPosition:
      return Tweens::AnchoredPositionTo(Require<UiRect>(*this, "UiRect"), glm::vec2(endValue),
                                        duration);
    case TweenProperty::GroupAlpha:
      return Tweens::AlphaTo(Require<UiGroup>(*this, "UiGroup"), endValue.x, duration);
    case TweenProperty::GraphicAlpha:
      return Tweens::AlphaTo(Require<Graphic>(*this, "Graphic"), endValue.x, duration);
    // Leaves the switch for the throw below, as does a value outside the enum.
    case TweenProperty::Sequence:
      break;
  }
  throw std::logic_error(ComponentName(*this) + "cannot animate a sequence");
}

}  // namespace engine
