#pragma once

#include <string>
#include <vector>

#include "engine/audio/Waveform.h"

// The game's music, made by the game itself from these parameters (content/music.json): each
// track is a short loop of chords in a key, played by a few parts, and each scene names the
// track it plays.

// The keys a track can be in: the twelve notes of the octave, C first.
enum class MusicKey { C, CSharp, D, DSharp, E, F, FSharp, G, GSharp, A, ASharp, B };

enum class MusicScale { Major, Minor };  // the minor scale is the natural one

// What a part plays at each non-zero step of its pattern: the bar's whole chord, or one of
// its tones (1 the root, 2 the third, 3 the fifth, 4 the root an octave up).
enum class MusicPartPlays { Chord, Tones };

struct MusicPartDef {
  MusicPartPlays play = MusicPartPlays::Tones;
  engine::Waveform waveform = engine::Waveform::Sine;
  int octave = 0;            // octaves above (or below) the one from C3 where chords stand
  std::vector<int> pattern;  // one bar, evenly divided into steps: 0 rests, 1 to 4 play
  float length = 1.f;        // steps each note is held
  float velocity = 0.8f;     // [0, 1]
  float gain = 0.3f;         // the part's level in the mix
  float attack = 0.01f;      // seconds
  float decay = 0.1f;        // seconds
  float sustain = 0.7f;      // level, [0, 1]
  float release = 0.2f;      // seconds
  float lowPass = 0.f;       // hertz; 0 leaves the sound unfiltered
};

struct MusicTrackDef {
  std::string id;
  float tempo = 90.f;  // beats per minute
  MusicKey key = MusicKey::C;
  MusicScale scale = MusicScale::Major;
  std::vector<int> progression;  // the chord of each bar, by scale degree 1 to 7
  int beatsPerBar = 4;
  float volume = 0.4f;  // what the music player fades the track up to
  std::vector<MusicPartDef> parts;
};

struct MusicSceneDef {
  std::string SceneId;     // the scene's name
  std::string MusicTrack;  // a track's id
};

struct MusicDef {
  float TrackFadeoutTime = 1.f;  // seconds of each half of a cross-fade
  std::vector<MusicSceneDef> MusicSceneList;
  std::vector<MusicTrackDef> tracks;
};

// The length of one pass of the track's loop, in seconds.
inline float LoopSeconds(const MusicTrackDef& track) {
  return float(track.progression.size()) * float(track.beatsPerBar) * 60.f / track.tempo;
}
