#pragma once

// Adds the start-up hooks the game needs, each to its stage, and sends the links the game asks
// to open to the analytics services' journal: before the first scene the profile loads; after it the update systems start, the debug options are registered, then
// the material block hand-over and the screen capture. Once per host run, after the host is
// built (building it starts every service clean) and before it starts.
void InstallGameStartupHooks();
