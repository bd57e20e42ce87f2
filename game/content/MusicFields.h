/*
 * Ties the names used in the music file to the structs and enums of MusicDef.h. The EnumNames
 * tables give the spellings of enum values, and each Describe pairs a JSON key with a member, says
 * whether it must be present and bounds its numbers. The descriptions nest: the file holds scenes
 * and tracks, and a track holds parts. Rules that span several fields, such as a scene naming a
 * real track, belong to CheckMusic.
 */
#pragma once

#include "game/content/ContentEnums.h"
#include "game/content/FieldReader.h"
#include "game/content/MusicDef.h"
#include "game/content/WaveformNames.h"

template <>
struct EnumNames<MusicKey> {
  using K = MusicKey;
  /* Seventeen spellings for twelve keys: the five notes between the naturals have a sharp and a
     flat name for the same value, as "C#" and "Db". The size must be kept in step with the rows. */
  static constexpr NameTable<K, 17> kNames = {{{"C", K::C},
                                               {"C#", K::CSharp},
                                               {"Db", K::CSharp},
                                               {"D", K::D},
                                               {"D#", K::DSharp},
                                               {"Eb", K::DSharp},
                                               {"E", K::E},
                                               {"F", K::F},
                                               {"F#", K::FSharp},
                                               {"Gb", K::FSharp},
                                               {"G", K::G},
                                               {"G#", K::GSharp},
                                               {"Ab", K::GSharp},
                                               {"A", K::A},
                                               {"A#", K::ASharp},
                                               {"Bb", K::ASharp},
                                               {"B", K::B}}};
};

template <>
struct EnumNames<MusicScale> {
  static constexpr NameTable<MusicScale, 2> kNames = {
      {{"Major", MusicScale::Major}, {"Minor", MusicScale::Minor}}};
};

template <>
struct EnumNames<MusicPartPlays> {
  static constexpr NameTable<MusicPartPlays, 2> kNames = {
      {{"Chord", MusicPartPlays::Chord}, {"Tones", MusicPartPlays::Tones}}};
};

template <>
struct Fields<MusicPartDef> {
  static void Describe(FieldReader& r, MusicPartDef& d) {
    r.Optional("play", d.play);
    r.Optional("waveform", d.waveform);
    r.Optional("octave", d.octave, Between(-3, 3));
    /* The range is about the steps' values, 0 for a rest and 1 to 4 for a tone, not about how many
       steps there are. */
    r.Required("pattern", d.pattern, Between(0, 4));
    /* Counted in steps, so a note may outlast its bar: in a pattern of 8 steps, a length of 16
       holds it for two bars. */
    r.Optional("length", d.length, AboveAndAtMost(0, 64));
    r.Optional("velocity", d.velocity, Between(0, 1));
    r.Optional("gain", d.gain, Between(0, 4));
    r.Optional("attack", d.attack, Between(0, 10));
    r.Optional("decay", d.decay, Between(0, 10));
    r.Optional("sustain", d.sustain, Between(0, 1));
    r.Optional("release", d.release, Between(0, 10));
    /* 0 has to stay in range, as it means no filter. */
    r.Optional("lowPass", d.lowPass, Between(0, 20'000).Because("hertz, the top of hearing"));
  }
};

template <>
struct Fields<MusicTrackDef> {
  static void Describe(FieldReader& r, MusicTrackDef& d) {
    r.Required("id", d.id);
    /* LoopSeconds divides by the tempo, so the lower bound also keeps it off zero. At 40, four
       bars of four beats last 16 * 60 / 40 = 24 seconds. */
    r.Optional("tempo", d.tempo, Between(40, 240));
    r.Optional("key", d.key);
    r.Optional("scale", d.scale);
    r.Required("progression", d.progression, Between(1, 7));
    r.Optional("beatsPerBar", d.beatsPerBar, Between(1, 12));
    r.Optional("volume", d.volume, Between(0, 1));
    r.Required("parts", d.parts);
  }
};

template <>
struct Fields<MusicSceneDef> {
  static void Describe(FieldReader& r, MusicSceneDef& d) {
    r.Required("SceneId", d.SceneId);
    r.Required("MusicTrack", d.MusicTrack);
  }
};

template <>
struct Fields<MusicDef> {
  static void Describe(FieldReader& r, MusicDef& d) {
    /* Zero is excluded. The time is for each half, so a whole cross-fade can take up to 60
       seconds. */
    r.Optional("TrackFadeoutTime", d.TrackFadeoutTime, AboveAndAtMost(0, 30));
    r.Optional("MusicSceneList", d.MusicSceneList);
    r.Required("tracks", d.tracks);
  }
};
