#pragma once

// Adds the start-up hooks the game needs, each to its stage, and sends the links the game asks
// to open to the analytics services' journal: before the first scene the profile loads; after
// it the update systems start, the debug options are registered, then the material block
// hand-over and the screen capture. RunningGame adds them as it boots.
void InstallGameStartupHooks();
