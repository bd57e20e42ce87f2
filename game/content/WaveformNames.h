#pragma once

#include "engine/audio/Waveform.h"
#include "game/content/ContentEnums.h"

// The synthesiser's waveforms by name, for music.json and sounds.json alike.
template <>
struct EnumNames<engine::Waveform> {
  using W = engine::Waveform;
  static constexpr NameTable<W, 4> kNames = {
      {{"Sine", W::Sine}, {"Triangle", W::Triangle}, {"Square", W::Square}, {"Saw", W::Saw}}};
};
