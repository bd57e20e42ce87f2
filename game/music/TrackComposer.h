#pragma once

#include "engine/audio/SynthLoop.h"
#include "game/content/MusicDef.h"

// Writes a track out note by note: each bar's chord is the triad on its degree of the track's
// scale, and each part plays its pattern over every bar (content/README.md, music.json).
engine::SynthLoop ComposeLoop(const MusicTrackDef& track);
