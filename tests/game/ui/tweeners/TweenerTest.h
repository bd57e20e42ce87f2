#pragma once

#include <functional>
#include <memory>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "framework/update/InstallUpdateSystems.h"
#include "tests/support/CleanStartTest.h"

// A headless host with the update systems running, for tweeners that drive themselves.
class TweenerTest : public testsupport::CleanStartTest {
 protected:
  void StartHost(const std::function<void(engine::Scene&)>& compose) {
    _host = std::make_unique<engine::HeadlessHost>();
    InstallUpdateSystems();
    _host->Start(compose);
  }
  void Step(int frames = 1) { _host->Step(frames); }
  void TearDown() override {
    _host.reset();  // tears the scene down: every tweener must have left the update lists
    EXPECT_FALSE(LogLines().Contains("destroyed while still registered"));
    CleanStartTest::TearDown();
  }

 private:
  std::unique_ptr<engine::HeadlessHost> _host;
};
