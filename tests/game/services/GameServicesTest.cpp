#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/EngineServices.h"
#include "engine/core/StaticServices.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Layers.h"
#include "framework/services/FrameworkServices.h"
#include "framework/signals/Hub.h"
#include "framework/update/UpdateSystem.h"
#include "framework/utility/random/ShortId.h"
#include "framework/utility/text/StringCache.h"
#include "game/levels/LevelController.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/GameServices.h"
#include "game/ui/rateus/UnixClock.h"
#include "tests/support/CleanStartTest.h"

namespace {

class GameServicesTest : public testsupport::CleanStartTest {};

// Every layer's table, top layer first: the order the resets run in.
std::vector<std::string_view> Declared() {
  std::vector<std::string_view> names(kGameServices.names.begin(), kGameServices.names.end());
  names.insert(names.end(), kFrameworkServices.names.begin(), kFrameworkServices.names.end());
  names.insert(names.end(), engine::kEngineServices.names.begin(),
               engine::kEngineServices.names.end());
  return names;
}

std::vector<std::string_view> Only(std::vector<std::string_view> names,
                                   const std::vector<std::string_view>& kept) {
  std::erase_if(names, [&kept](std::string_view name) {
    return std::find(kept.begin(), kept.end(), name) == kept.end();
  });
  return names;
}

// The services of all three layers, used in an order unlike the declared one: each must
// register under its own name, and they reset in the tables' order.
TEST_F(GameServicesTest, ServicesOfEveryLayerResetInTheTablesOrderWhateverWasUsedFirst) {
  const std::vector<std::pair<std::string_view, std::function<void()>>> firstUses{
      {"Haptics", [] { (void)engine::Haptics::Enabled(); }},
      {"UnixClock", [] { (void)UnixClock::Now(); }},
      {"ShortId", [] { (void)Utility::ShortId::Generate(10); }},
      {"Layers", [] { (void)engine::Layers::NameToLayer("Default"); }},
      {"PlayerProfile", [] { (void)PlayerProfile::AnySaveFailed(); }},
      {"UpdateSystem", [] { (void)UpdateSystem::TimeScale(); }},
      {"StringCache", [] { (void)Utility::StringCache::GetString(7); }},
      {"AudioListener", [] { (void)engine::AudioListener::Volume(); }},
      // Made at start-up: their state is a plain static the program uses directly.
      {"LevelController", [] { EXPECT_EQ(LevelController::prevLevelNumber, 0); }},
      {"Hub", [] { (void)Hub::LoadLevel; }},
  };
  std::vector<std::string_view> used;
  for (const auto& [name, use] : firstUses) {
    use();
    used.push_back(name);
  }
  EXPECT_EQ(Only(engine::StaticServiceNames(), used), Only(Declared(), used));
}

}  // namespace
