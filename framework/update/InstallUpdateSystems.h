#pragma once

// Registers the engine start-up hooks (after the first scene) that start the UpdateSystem's
// and then the TickUpdateSystem's passes. The app and tests call it before the host starts;
// updatables registered before the hooks run wait in the insert buffers.
void InstallUpdateSystems();
