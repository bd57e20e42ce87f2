#pragma once

#include "game/content/ContentFile.h"
#include "game/content/MusicDef.h"

// What music.json must hold beyond its fields' own types and ranges: tracks with ids of their
// own, each with chords and parts that play something, loops of at most kMaxLoopSeconds, and
// scenes that name tracks of the file.
void CheckMusic(const MusicDef& music, ContentFile& file);

inline constexpr float kMaxLoopSeconds = 60.f;  // a scene's loop is short; this bounds its memory
