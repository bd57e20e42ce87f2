#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/content/ServicesDef.h"

namespace Integration {

// Starts the attribution SDK once, when the component starts: debug mode, then initialise
// with the developer key and the store identifier, then start. The three settings come from
// the content (services.json); the key is a secret and is never logged.
class AttributionIntegration : public engine::Component {
 public:
  explicit AttributionIntegration(const AttributionDef& def)
      : _devKey(def.developerKey), _appleID(def.appleId), isDebug(def.debug) {}

 protected:
  void Start() override;

 private:
  std::string _devKey;   // the application's developer key for the attribution service
  std::string _appleID;  // the application's identifier in Apple's store, passed on unchanged
  bool isDebug;          // the SDK's debug mode
};

}  // namespace Integration
