#pragma once

#include <cstdint>

#include "engine/sdk/SdkParameters.h"

namespace engine {

// The publisher's analytics service: each level played is a mission.
class PublisherSdk {
 public:
  virtual ~PublisherSdk() = default;

  // Once at start-up, before any mission report.
  virtual void SetUp() = 0;
  virtual void MissionStarted(std::int32_t missionNumber, const SdkParameters& parameters) = 0;
  // `parameters` is null when no mission was started before (the report still goes out).
  virtual void MissionComplete(const SdkParameters* parameters) = 0;
};

}  // namespace engine
