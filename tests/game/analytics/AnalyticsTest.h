#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/HostedTest.h"
#include "tests/support/ScratchFolder.h"

// A hosted clean start whose profile loads from a data folder of the case's own (where the
// journals go too). Frames of 1/128 s: a power of two, so the clock adds up exactly and whole
// seconds stay whole.
class AnalyticsTest : public testsupport::HostedTest {
 protected:
  static constexpr float kFrame = 1.f / 128.f;

  AnalyticsTest() : HostedTest(kFrame) {}

  void BeforeStart() override {
    engine::Application::SetPersistentDataPath(data.Path());
    InstallPlayerProfile();
  }

  // A component of type T, made from `args`, on a new object of its own with a lifetime token.
  template <class T, class... Args>
  T& Add(std::string name, Args&&... args) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject(std::move(name));
    object.AddComponent<engine::DestroyNotifier>();
    return object.AddComponent<T>(std::forward<Args>(args)...);
  }

  testsupport::ScratchFolder data{"knockline-analytics"};
};
