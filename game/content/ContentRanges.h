#pragma once

#include "game/content/FieldReader.h"
#include "game/content/Range.h"

// The bounds that fields of more than one content file share.

// Levels of bodies and enemies: one model each, and a models list holds at most
// kMaxListElements.
inline const Range kLevel = Between(0, double(kMaxListElements - 1));

// Where a camera stands and looks, from what it follows or the track's start: world units.
inline const Range kCameraReach = Between(-100, 100);

// Degrees across the view: narrower is a keyhole, wider bends the world.
inline const Range kFieldOfView = Between(10, 120);
