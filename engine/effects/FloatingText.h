#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class TextLabel;

struct FloatingTextDesc {
  float rise = 0.8f;      // world units the text climbs over its life
  float seconds = 0.9f;   // its life
  float swell = 1.35f;    // letter size at the start, against the label's own
  float fadeFrom = 0.5f;  // share of the life after which it fades out
};

// A short-lived text over the world (a "+1" over a merged body, what a gate gave): Show puts
// the text on the TextLabel of this object and lets it rise from the object's rest place,
// its letters shrinking from a swell to their size and fading out at the end; the label is
// off between shows. A new Show starts over. Advanced by the effects frame system on game
// time; it draws nothing from any random source and touches nothing but its own object.
// std::invalid_argument names a field of the description that is wrong.
class FloatingText final : public Component {
 public:
  explicit FloatingText(FloatingTextDesc desc = {});

  const FloatingTextDesc& Desc() const { return _desc; }
  void Show(std::string_view text);
  // The same, rising from `from` (the object's parent's space) rather than its rest place,
  // for one that answers over bodies of different heights.
  void Show(std::string_view text, glm::vec3 from);
  bool IsShowing() const { return _showing; }
  float Age() const { return _age; }  // seconds since the latest Show

  // One step of dt seconds; the effects frame system calls it for every enabled one.
  void Simulate(float deltaTime);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Pose();
  void Hide();

  FloatingTextDesc _desc;
  TextLabel* _label = nullptr;  // on this object
  glm::vec3 _rest{0.f};         // local position, taken at creation
  glm::vec3 _from{0.f};         // where the latest show rises from
  glm::vec4 _color{1.f};        // the label's own, alpha included
  float _size = 1.f;            // the label's own letter height
  float _age = 0.f;
  bool _showing = false;
};

}  // namespace engine
