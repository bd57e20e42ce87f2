#pragma once

namespace engine {

// The loudness of a note over its life, from 0 to 1: up to 1 over `attack`, down to `sustain`
// over `decay`, held there while the note is held, then down to 0 over `release` from wherever
// it was when the note was let go. Seconds; a zero time is an instant step.
struct Envelope {
  float attack = 0.01f;
  float decay = 0.1f;
  float sustain = 0.7f;  // level, [0, 1]
  float release = 0.2f;

  // The level `t` seconds after the note began, for a note held `held` seconds.
  float Level(float t, float held) const;
  // How long a note held `held` seconds sounds: held plus the release.
  float Length(float held) const { return held + release; }
};

}  // namespace engine
