/*
 * Plays a timed rise, size change and fade on a TextLabel, with each pose computed from the age
 * alone, so no error builds up between frames. Awake records the label's own look, Show restarts
 * the age, Simulate advances it, and Hide puts back what Awake recorded.
 */
#include "engine/effects/FloatingText.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EnabledList.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectsSystem.h"
#include "engine/render/TextLabel.h"

namespace engine {
namespace {
constexpr float kSwellShare = 0.2f;  // of the life, in which the swell settles
}  // namespace

FloatingText::FloatingText(FloatingTextDesc desc) : _desc(desc) {
  // Written as a negated comparison so that NaN is rejected too; Pose divides by this value.
  if (!(_desc.seconds > 0.f))
    throw std::invalid_argument("FloatingText:: seconds must be more than 0");
  if (!(_desc.swell > 0.f)) throw std::invalid_argument("FloatingText:: swell must be more than 0");
  if (!(_desc.fadeFrom >= 0.f && _desc.fadeFrom < 1.f))
    throw std::invalid_argument("FloatingText:: fadeFrom must be in [0, 1)");
}

void FloatingText::Awake() {
  _label = GetComponent<TextLabel>();
  if (!_label)
    throw std::logic_error(ComponentName(*this) + "needs a TextLabel on the same object");
  _rest = transform().LocalPosition();
  _color = _label->Color();
  _size = _label->Size();
  _label->SetEnabled(false);
}

void FloatingText::OnEnable() {
  EffectsSystem::Start();
  EnabledList<FloatingText>::Add(this);
}

void FloatingText::OnDisable() {
  EnabledList<FloatingText>::Remove(this);
  Hide();
}

void FloatingText::Show(std::string_view text) { Show(text, _rest); }

void FloatingText::Show(std::string_view text, glm::vec3 from) {
  _from = from;
  _label->SetText(text);
  _label->SetEnabled(true);
  _age = 0.f;
  _showing = true;
  Pose();
}

void FloatingText::Simulate(float deltaTime) {
  if (!_showing) return;
  _age += deltaTime;
  // Tested before posing, so Pose gets a t below 1 from here.
  if (_age >= _desc.seconds) return Hide();
  Pose();
}

// With the default description at age 0.45, t is 0.5 and eased 0.75, so the text stands 0.6 above
// its start, at its own size and about to fade.
void FloatingText::Pose() {
  const float t = _age / _desc.seconds;
  const float eased = 1.f - (1.f - t) * (1.f - t);  // quick off the mark, slowing near the top
  transform().SetLocalPosition(_from + glm::vec3(0.f, _desc.rise * eased, 0.f));
  // At t = 0.1 settle is 0.5, so a swell of 1.35 gives letters 1.175 times their size.
  const float settle = std::min(1.f, t / kSwellShare);
  _label->SetSize(_size * (_desc.swell + (1.f - _desc.swell) * settle));
  const float fade = std::clamp((t - _desc.fadeFrom) / (1.f - _desc.fadeFrom), 0.f, 1.f);
  _label->SetColor({glm::vec3(_color), _color.a * (1.f - fade)});
}

void FloatingText::Hide() {
  _showing = false;
  if (!_label) return;
  _label->SetEnabled(false);
  transform().SetLocalPosition(_rest);
  _label->SetSize(_size);
  _label->SetColor(_color);
}

}  // namespace engine
