#pragma once

#include <string_view>

namespace engine {

// The attribution service: which campaign brought the player. Set the debug mode, initialise,
// then start, once each at start-up.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void SetDebugMode(bool debug) = 0;
  // The developer key is a secret: an implementation never logs or stores it in the clear.
  virtual void Initialise(std::string_view developerKey, std::string_view applicationId) = 0;
  virtual void Start() = 0;
};

}  // namespace engine
