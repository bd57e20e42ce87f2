/*
 * Passes the component's settings to the attribution SDK and starts it, debug mode first.
 */
#include "game/analytics/AttributionIntegration.h"

#include "engine/sdk/Sdk.h"

namespace Integration {

void AttributionIntegration::Start() {
  engine::AttributionSdk& sdk = engine::Sdk::Attribution();
  sdk.SetDebugMode(isDebug);
  sdk.Initialise(_devKey, _appleID);
  sdk.Start();
}

}  // namespace Integration
