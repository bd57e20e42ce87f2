#include "engine/audio/Envelope.h"

namespace engine {
namespace {

// The level while the note is held, `t` seconds in.
float HeldLevel(const Envelope& e, float t) {
  if (t < e.attack) return t / e.attack;
  t -= e.attack;
  if (t < e.decay) return 1.f + (e.sustain - 1.f) * (t / e.decay);
  return e.sustain;
}

}  // namespace

float Envelope::Level(float t, float held) const {
  if (t < 0.f) return 0.f;
  if (t < held) return HeldLevel(*this, t);
  const float since = t - held;
  if (since >= release) return 0.f;
  return HeldLevel(*this, held) * (1.f - since / release);
}

}  // namespace engine
