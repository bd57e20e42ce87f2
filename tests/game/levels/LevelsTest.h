#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "framework/signals/Hub.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelList.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/HostedTest.h"

// A LevelGenerationCompleted record with these indices and this level's data.
MATCHER_P3(Announces, actualIndex, visualIndex, levelData, "") {
  return arg.ActualLevelIndex == actualIndex && arg.VisualLevelIndex == visualIndex &&
         arg.LevelData == levelData;
}

// Names a table's case after its `name` field.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& c) const {
    return c.param.name;
  }
};

// A catalogue of n levels named "Level 0" and on, rewards 50, 51, ...
struct TestCatalogue {
  explicit TestCatalogue(int n, LevelLooping looping = LevelLooping::Repeat,
                         bool excludePrevious = true, std::vector<int> excluded = {})
      : levels(Make(n)), list(Pointers(levels), looping, excludePrevious, std::move(excluded)) {}

  LevelData* operator[](int index) const { return levels[static_cast<std::size_t>(index)].get(); }

  std::vector<std::unique_ptr<LevelData>> levels;
  LevelList list;

 private:
  static std::vector<std::unique_ptr<LevelData>> Make(int n) {
    std::vector<std::unique_ptr<LevelData>> made;
    for (int i = 0; i < n; ++i)
      made.push_back(std::make_unique<LevelData>("Level " + std::to_string(i), 50 + i));
    return made;
  }
  static std::vector<LevelData*> Pointers(const std::vector<std::unique_ptr<LevelData>>& all) {
    std::vector<LevelData*> out;
    for (const auto& level : all) out.push_back(level.get());
    return out;
  }
};

// A hosted clean start whose profile loads from a data folder of the case's own, with a
// recorder of the hub's level-flow publications (subscribed before any component, so each
// name is noted before the components react).
class LevelsTest : public testsupport::HostedTest {
 protected:
  void BeforeStart() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    _dataDir = std::filesystem::temp_directory_path() /
               ("knockline-levels-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    engine::Application::SetPersistentDataPath(_dataDir);
    InstallPlayerProfile();
  }

  void SetUp() override {
    HostedTest::SetUp();
    Note(Hub::Cleanup, "Cleanup");
    Note(Hub::GenerateLevel, "GenerateLevel");
    Note(Hub::LevelGenerationCompleted, "LevelGenerationCompleted");
    Note(Hub::RequestLobbyTransition, "RequestLobbyTransition");
    Note(Hub::BodiesUpdated, "BodiesUpdated");
    Note(Hub::UpdateStrongest, "UpdateStrongest");
    Note(Hub::LevelComplete, "LevelComplete");
    Note(Hub::LevelFailed, "LevelFailed");
    _subscriptions.push_back(Hub::LevelGenerationCompleted.Subscribe(
        [this](const LevelMetaData& meta) { announced.push_back(meta); }));
  }

  void TearDown() override {
    _subscriptions.clear();
    HostedTest::TearDown();
    std::filesystem::remove_all(_dataDir);
  }

  // A component of type T, handed `wiring`, on a new object of its own with a lifetime token.
  template <class T>
  T& AddWired(std::string name, const typename T::Wiring& wiring) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject(std::move(name));
    object.AddComponent<engine::DestroyNotifier>();
    return object.AddComponent<T>(wiring);
  }

  int Count(std::string_view name) const {
    return static_cast<int>(std::count(published.begin(), published.end(), name));
  }
  void ClearRecords() {
    published.clear();
    announced.clear();
  }

  std::vector<std::string> published;    // names of the hub publications, in order
  std::vector<LevelMetaData> announced;  // each LevelGenerationCompleted record

 private:
  template <class... Payload>
  void Note(Signal<Payload...>& signal, const char* name) {
    _subscriptions.push_back(
        signal.Subscribe([this, name](const Payload&...) { published.emplace_back(name); }));
  }

  std::filesystem::path _dataDir;
  std::vector<engine::Subscription> _subscriptions;
};
