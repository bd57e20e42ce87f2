/*
 * Keeps one slot per entry of kSoundKeys and fills it the first time its sound is wanted. Clip and
 * SynthesiseNext both end in Make, which counts each clip it adds, so AllMade only compares two
 * numbers.
 */
#include "game/sounds/SoundBank.h"

#include <stdexcept>
#include <string>

#include "engine/audio/SynthSound.h"
#include "game/sounds/SoundComposer.h"

std::size_t SoundBank::IndexOf(Which sound) {
  for (std::size_t i = 0; i < kCount; ++i)
    if (kSoundKeys[i].second == sound) return i;
  throw std::invalid_argument("SoundBank:: the sound asked for is none of sounds.json's keys");
}

const std::shared_ptr<const engine::AudioClip>& SoundBank::Clip(Which sound) {
  return Make(IndexOf(sound));
}

bool SoundBank::SynthesiseNext() {
  for (std::size_t i = 0; i < kCount; ++i)
    if (!_clips[i]) {
      Make(i);
      break;
    }
  return AllMade();
}

const std::shared_ptr<const engine::AudioClip>& SoundBank::Make(std::size_t index) {
  std::shared_ptr<const engine::AudioClip>& clip = _clips[index];
  if (clip) return clip;
  const auto& [key, member] = kSoundKeys[index];
  clip = std::make_shared<const engine::AudioClip>(
      engine::RenderSound(ComposeSound(std::string(key), _sounds.*member)));
  // Counted after the clip is stored: if rendering throws, the slot stays empty and a later call
  // tries again.
  ++_made;
  return clip;
}
