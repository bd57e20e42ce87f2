#pragma once

#include <memory>

#include "engine/core/HeadlessHost.h"
#include "tests/support/CleanStartTest.h"

namespace testsupport {

// A clean start, then a headless host started on an empty scene: objects made in a test are
// created at once, and host->Step runs whole frames on the virtual clock.
class HostedTest : public CleanStartTest {
 protected:
  explicit HostedTest(float frameSeconds = 1.f / 60.f) : _frameSeconds(frameSeconds) {}

  void SetUp() override {
    CleanStartTest::SetUp();
    host =
        std::make_unique<engine::HeadlessHost>(engine::HostOptions{.frameSeconds = _frameSeconds});
    BeforeStart();
    host->Start(nullptr);
  }
  void TearDown() override {
    host.reset();
    CleanStartTest::TearDown();
  }

  // Start-up hooks go here: building the host refuses any added before it.
  virtual void BeforeStart() {}

  std::unique_ptr<engine::HeadlessHost> host;

 private:
  float _frameSeconds;
};

}  // namespace testsupport
