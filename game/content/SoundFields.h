/*
 * Ties the keys of the sounds file to the fields of SoundsDef, with the range each number must
 * keep; what depends on several numbers at once is left to CheckSounds.
 */
#pragma once

#include "game/content/FieldReader.h"
#include "game/content/SoundsDef.h"
#include "game/content/WaveformNames.h"

template <>
struct Fields<SoundLayerDef> {
  static void Describe(FieldReader& r, SoundLayerDef& d) {
    const Range hearing = Between(20, 20'000).Because("hertz, the range of hearing");
    r.Optional("waveform", d.waveform);
    r.Optional("frequency", d.frequency, hearing);
    /* Reaches down to 0, unlike frequency, because 0 means no glide here and not a pitch. */
    r.Optional("frequencyEnd", d.frequencyEnd,
               Between(0, 20'000).Because("hertz; 0 keeps the pitch"));
    r.Optional("noise", d.noise, Between(0, 1));
    /* Start, length and release may each be 4, which adds up to 12 s; CheckSounds holds their sum
       to kMaxSoundSeconds. */
    r.Optional("start", d.start, Between(0, 4));
    r.Optional("length", d.length, Between(0, 4));
    r.Optional("attack", d.attack, Between(0, 4));
    r.Optional("decay", d.decay, Between(0, 4));
    r.Optional("sustain", d.sustain, Between(0, 1));
    r.Optional("release", d.release, Between(0, 4));
    r.Optional("lowPass", d.lowPass, Between(0, 20'000).Because("hertz, the top of hearing"));
    r.Optional("gain", d.gain, Between(0, 4));
  }
};

template <>
struct Fields<SoundDef> {
  static void Describe(FieldReader& r, SoundDef& d) {
    r.Optional("volume", d.volume, Between(0, 1));
    r.Required("layers", d.layers, {}, 16);
  }
};

template <>
struct Fields<SoundsDef> {
  static void Describe(FieldReader& r, SoundsDef& d) {
    /* CheckSounds walks the same table, so a sound added to kSoundKeys is both read and checked. */
    for (const auto& [key, sound] : kSoundKeys) r.Required(key, d.*sound);
  }
};
