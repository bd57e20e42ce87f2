/*
 * Maps each layer to one synthesiser layer, in the same order, with volume multiplied into gain:
 * volume 0.5 and layer gain 0.8 give 0.4. A sound without layers yields none.
 */
#include "game/sounds/SoundComposer.h"

#include <utility>

engine::SynthSound ComposeSound(std::string name, const SoundDef& sound) {
  engine::SynthSound composed{.name = std::move(name)};
  for (const SoundLayerDef& layer : sound.layers)
    composed.layers.push_back(
        {.waveform = layer.waveform,
         .frequencyHz = layer.frequency,
         .endFrequencyHz = layer.frequencyEnd,
         .noise = layer.noise,
         .envelope = {layer.attack, layer.decay, layer.sustain, layer.release},
         .start = layer.start,
         .held = layer.length,
         .lowPassHz = layer.lowPass,
         .gain = layer.gain * sound.volume});
  return composed;
}
