#pragma once

#include <string>

// How the attribution service is started: the application's developer key (a secret: never
// logged), its identifier in Apple's store (passed on unchanged) and the debug mode.
struct AttributionDef {
  std::string developerKey;
  std::string appleId;
  bool debug = false;
};

// The outside analytics services the game starts (content/services.json).
struct ServicesDef {
  AttributionDef attribution;
};
