#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/Waveform.h"

// The game's sound effects, synthesised by the game itself from these parameters
// (content/sounds.json): each sound is a few layers, each a tone or noise with its own pitch,
// glide, envelope and start.

struct SoundLayerDef {
  engine::Waveform waveform = engine::Waveform::Sine;
  float frequency = 440.f;   // hertz
  float frequencyEnd = 0.f;  // hertz reached (linearly) at the end of `length`; 0: no glide
  float noise = 0.f;         // share of white noise, [0, 1]
  float start = 0.f;         // seconds from the sound's start
  float length = 0.1f;       // seconds the layer is held; its release follows
  float attack = 0.005f;     // seconds
  float decay = 0.05f;       // seconds
  float sustain = 0.7f;      // level, [0, 1]
  float release = 0.1f;      // seconds
  float lowPass = 0.f;       // hertz; 0 leaves the layer unfiltered
  float gain = 1.f;          // the layer's level in the sound
};

struct SoundDef {
  float volume = 1.f;  // [0, 1], over the sound's layers
  std::vector<SoundLayerDef> layers;
};

// One sound for each moment the game answers with one.
struct SoundsDef {
  SoundDef merge;         // two bodies became one a level up
  SoundDef mergeRefused;  // a drop on a body that cannot take it
  SoundDef powerGate;     // the runner passed a power gate
  SoundDef speedGate;     // the runner passed a speed gate
  SoundDef rowHit;        // the runner ran into a row
  SoundDef jointBreak;    // a row's joint broke
  SoundDef recruit;       // knocked-off enemies joined the squad
  SoundDef feverStart;    // fever began
  SoundDef coin;          // a flying coin landed in the wallet
  SoundDef win;           // the level is complete
  SoundDef fail;          // the level is failed
  SoundDef click;         // a button was pressed
};

// Each sound's key in sounds.json, in the file's order.
inline constexpr std::array<std::pair<std::string_view, SoundDef SoundsDef::*>, 12> kSoundKeys{{
    {"merge", &SoundsDef::merge},
    {"mergeRefused", &SoundsDef::mergeRefused},
    {"powerGate", &SoundsDef::powerGate},
    {"speedGate", &SoundsDef::speedGate},
    {"rowHit", &SoundsDef::rowHit},
    {"jointBreak", &SoundsDef::jointBreak},
    {"recruit", &SoundsDef::recruit},
    {"feverStart", &SoundsDef::feverStart},
    {"coin", &SoundsDef::coin},
    {"win", &SoundsDef::win},
    {"fail", &SoundsDef::fail},
    {"click", &SoundsDef::click},
}};

// The length of a sound: to the end of its last layer's release, seconds.
inline float SoundSeconds(const SoundDef& sound) {
  float seconds = 0.f;
  for (const SoundLayerDef& layer : sound.layers)
    seconds = std::max(seconds, layer.start + layer.length + layer.release);
  return seconds;
}
