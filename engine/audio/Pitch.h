#pragma once

namespace engine {

// The frequency in hertz of a note numbered as MIDI does (69 is the A at 440 Hz, 60 middle C,
// one step a semitone), in equal temperament. Exact table values and octave doublings, so the
// same note is the same frequency to the bit on every machine.
double NoteFrequency(int note);

}  // namespace engine
