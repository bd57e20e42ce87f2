#pragma once

#include <memory>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "framework/update/InstallUpdateSystems.h"
#include "tests/support/CleanStartTest.h"

// A headless host with the update systems installed. Updatables started before StartHost
// wait in the insert buffers, as those of the first scene do.
class UpdateHostTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    UseHost({});
  }

  void TearDown() override {
    _host.reset();
    CleanStartTest::TearDown();
  }

  // A new host starts every service clean: call it before registering anything.
  void UseHost(engine::HostOptions options) {
    _host.reset();
    _host = std::make_unique<engine::HeadlessHost>(options);
  }

  void StartHost() {
    InstallUpdateSystems();
    _host->Start([](engine::Scene&) {});
  }

  engine::HeadlessHost& Host() { return *_host; }

 private:
  std::unique_ptr<engine::HeadlessHost> _host;
};
