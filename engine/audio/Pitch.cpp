/*
 * Splits a note's distance from 69 into whole octaves and a table index, then doubles or halves
 * the table value.
 */
#include "engine/audio/Pitch.h"

namespace engine {

double NoteFrequency(int note) {
  // 440 * 2^(k/12) for the twelve notes from A4 up.
  static constexpr double kFromA4[12] = {440.0,           466.16376151809, 493.88330125612,
                                         523.25113060119, 554.36526195374, 587.32953583482,
                                         622.25396744416, 659.25511382574, 698.45646286601,
                                         739.98884542327, 783.99087196485, 830.60939515989};
  int steps = note - 69;
  // Rounds down for negative steps too, keeping the index in 0 to 11: note 60 is -9 steps, so
  // octave -1 and index 3, or 523.25 halved to 261.63.
  int octaves = steps >= 0 ? steps / 12 : -((11 - steps) / 12);
  double frequency = kFromA4[steps - 12 * octaves];
  for (; octaves > 0; --octaves) frequency *= 2.0;
  for (; octaves < 0; ++octaves) frequency *= 0.5;
  return frequency;
}

}  // namespace engine
