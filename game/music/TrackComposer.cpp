/*
 * Expands a track definition into timed notes for the synth. ComposeLoop walks parts, then bars,
 * then pattern steps; a non-zero step asks ChordTone for note numbers on the bar's degree, and
 * NoteFrequency turns them, shifted by the part's octave, into pitches. Start times and lengths
 * are counted in beats.
 */
#include "game/music/TrackComposer.h"

#include <array>

#include "engine/audio/Pitch.h"

namespace {

constexpr int kChordOctaveC = 48;  // C3: the chords' octave starts here

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

// The note of the scale's step `index` (0 the tonic; 7 the tonic an octave up, and so on).
int ScaleNote(const MusicTrackDef& track, int index) {
  const std::array<int, 7>& scale = track.scale == MusicScale::Minor ? kMinor : kMajor;
  // For a major scale, a key value of 2 and index 8 this is 48 + 2 + 2 + 12 = 64. The index must
  // not be negative.
  return kChordOctaveC + int(track.key) + scale[std::size_t(index % 7)] + 12 * (index / 7);
}

// Tone 1 to 4 of the chord on `degree` (1 to 7): root, third, fifth, root an octave up.
int ChordTone(const MusicTrackDef& track, int degree, int tone) {
  const int root = degree - 1;
  // Degree 5 has root step 4, so tones 1 to 3 use steps 4, 6 and 8; tone 4 is a case of its own
  // because the formula would give the chord's seventh.
  return tone == 4 ? ScaleNote(track, root) + 12 : ScaleNote(track, root + 2 * (tone - 1));
}

engine::SynthInstrument Instrument(const MusicPartDef& part) {
  return {.waveform = part.waveform,
          .envelope = {part.attack, part.decay, part.sustain, part.release},
          .lowPassHz = part.lowPass,
          .gain = part.gain};
}

}  // namespace

engine::SynthLoop ComposeLoop(const MusicTrackDef& track) {
  const float beatsPerBar = float(track.beatsPerBar);
  engine::SynthLoop loop{.name = track.id,
                         .tempo = track.tempo,
                         .lengthBeats = float(track.progression.size()) * beatsPerBar};
  for (const MusicPartDef& part : track.parts) {
    engine::SynthPart& composed = loop.parts.emplace_back();
    composed.instrument = Instrument(part);
    if (part.pattern.empty()) continue;
    // Eight steps in a 4-beat bar last 0.5 beats each, so bar 2, step 3 (both counted from 0)
    // starts at 8 + 1.5 = 9.5.
    const float stepBeats = beatsPerBar / float(part.pattern.size());
    for (std::size_t bar = 0; bar < track.progression.size(); ++bar) {
      const int degree = track.progression[bar];
      for (std::size_t step = 0; step < part.pattern.size(); ++step) {
        const int hit = part.pattern[step];
        if (hit == 0) continue;
        const float start = float(bar) * beatsPerBar + float(step) * stepBeats;
        const auto play = [&](int tone) {
          composed.notes.push_back(
              {start, part.length * stepBeats,
               engine::NoteFrequency(ChordTone(track, degree, tone) + 12 * part.octave),
               part.velocity});
        };
        // In a chord part a non-zero step only means "sound the triad"; otherwise its value picks
        // the tone.
        if (part.play == MusicPartPlays::Chord)
          for (int tone = 1; tone <= 3; ++tone) play(tone);
        else
          play(hit);
      }
    }
  }
  return loop;
}
