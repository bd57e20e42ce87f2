#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

// A tween set up on content and played by other components: it moves `property` of its own
// object (the transform, or the object's UiRect, UiGroup or Graphic) to `endValue`. The tween
// is made at the first Play, from the value the property has then, and kept when it ends so
// that a later Play starts it over; Pause holds it where it is. Destroying the component
// kills it. Playing with no matching component on the object throws, naming the object.
class TweenAnimation final : public Component {
 public:
  TweenProperty property = TweenProperty::Scale;
  glm::vec3 endValue{1.f};
  float duration = 1.f;  // seconds, one loop
  float delay = 0.f;
  Ease ease = Ease::Linear;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;

  void Play();
  void Pause();
  bool IsPlaying() const { return _tween.IsPlaying(); }

 protected:
  void OnDestroy() override { _tween.Kill(); }

 private:
  Tween MakeTween();

  Tween _tween;
};

}  // namespace engine
