#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/update/InstallUpdateSystems.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

// UI pieces that drive themselves and take pooled parts: a headless host with the update
// systems, the player profile (on a data folder of the case's own), a generic pooler and a
// canvas on the reference resolution. Pieces built in a case are created at once.
class PooledPieceTest : public testsupport::CleanStartTest {
 protected:
  explicit PooledPieceTest(float frameSeconds = 1.f / 60.f) : _frameSeconds(frameSeconds) {}

  void SetUp() override {
    CleanStartTest::SetUp();
    host = std::make_unique<engine::HeadlessHost>(
        engine::HostOptions{.frameSeconds = _frameSeconds, .dataDir = _data.Path()});
    InstallPlayerProfile();
    InstallUpdateSystems();
    host->Start([this](engine::Scene& scene) {
      pooler = &scene.CreateObject("Pools").AddComponent<GenericPooler>();
      canvas = &scene.CreateObject("Canvas");
      canvas->AddComponent<engine::Canvas>();
    });
    host->Step();
  }
  void TearDown() override {
    host.reset();  // tears the scene down: every piece must have left the update lists
    EXPECT_FALSE(LogLines().Contains("destroyed while still registered"));
    CleanStartTest::TearDown();
  }

  void Step(int frames = 1) { host->Step(frames); }

  std::unique_ptr<engine::HeadlessHost> host;
  GenericPooler* pooler = nullptr;
  engine::SceneObject* canvas = nullptr;

 private:
  float _frameSeconds;
  testsupport::ScratchFolder _data{"knockline-pooled-piece"};
};
