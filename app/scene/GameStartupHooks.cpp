/*
 * Gathers the installers of separate systems behind one call, so every boot runs them in the same
 * order, after the hooks the caller put in first.
 */
#include "app/scene/GameStartupHooks.h"

#include "engine/sdk/Sdk.h"
#include "framework/update/InstallUpdateSystems.h"
#include "framework/utility/rendering/MaterialBlockLookup.h"
#include "framework/utility/screen/ResolutionDetector.h"
#include "game/debug/DebugOptions.h"
#include "game/profile/PlayerProfile.h"

void InstallGameStartupHooks() {
  InstallPlayerProfile();
  engine::Sdk::JournalLinks();
  InstallUpdateSystems();
  InstallDebugOptions();
  Utility::RenderUtils::InstallMaterialBlockLookup();
  Utility::InstallResolutionDetector();
}
