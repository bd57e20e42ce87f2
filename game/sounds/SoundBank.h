#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "game/content/SoundsDef.h"

// The game's sound effects as clips, made from sounds.json: each is synthesised when first
// asked for, or ahead of that, one at a time, by SynthesiseNext. Clips never change once made.
class SoundBank {
 public:
  using Which = SoundDef SoundsDef::*;  // a sound, by its member: &SoundsDef::merge
  static constexpr std::size_t kCount = kSoundKeys.size();

  explicit SoundBank(SoundsDef sounds) : _sounds(std::move(sounds)) {}

  // The sound's clip, synthesised now if it is not yet.
  const std::shared_ptr<const engine::AudioClip>& Clip(Which sound);
  // Synthesises the first sound not made yet; returns whether all are made.
  bool SynthesiseNext();
  bool AllMade() const { return _made == kCount; }

  static std::size_t IndexOf(Which sound);

 private:
  const std::shared_ptr<const engine::AudioClip>& Make(std::size_t index);

  SoundsDef _sounds;
  std::array<std::shared_ptr<const engine::AudioClip>, kCount> _clips;
  std::size_t _made = 0;
};
