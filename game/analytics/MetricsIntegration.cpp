/*
 * Hands the SDK's start to the component lifecycle and keeps no state.
 */
#include "game/analytics/MetricsIntegration.h"

#include "engine/sdk/Sdk.h"

namespace Integration {

void MetricsIntegration::Start() { engine::Sdk::GameAnalytics().Initialise(); }

}  // namespace Integration
