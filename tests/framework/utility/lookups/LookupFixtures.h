/*
 * Supplies the small assets, the identified component and the log reader that the lookup tests
 * share. Tune and Skin have the same shape but are separate types, so a test can ask for one and
 * be refused the other. Everything is defined in the header, so the free function must stay inline
 * to be included by several test files.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "framework/utility/lookups/AllAssetsLookup.h"
#include "framework/utility/lookups/IdentifiedAsset.h"

namespace lookups_test {

struct Tune final : Persistence::Data::IdentifiedAsset {
  Tune(std::string name, std::string id) : IdentifiedAsset(std::move(name), std::move(id)) {}
};

struct Skin final : Persistence::Data::IdentifiedAsset {
  Skin(std::string name, std::string id) : IdentifiedAsset(std::move(name), std::move(id)) {}
};

// An identified scene component for the component lookups.
struct Spot final : engine::Component, Utility::Lookups::IIdentified {
  explicit Spot(std::string id) : _id(std::move(id)) {}
  const std::string& ItemId() const override { return _id; }
  int ResourceId() const override { return _resourceId; }
  void SetResourceId(int resourceId) override { _resourceId = resourceId; }

  std::string _id;
  // The value -1 can't be a list position, so it marks a component that has no number yet.
  int _resourceId = -1;
};

// The messages logged at one level, in order.
inline std::vector<std::string> Messages(const engine::MemoryLogSink& log, engine::LogLevel level) {
  std::vector<std::string> messages;
  for (const auto& entry : log.Of(level)) messages.push_back(entry.message);
  return messages;
}

}  // namespace lookups_test
