/*
 * Checks that the screen size and safe area are captured once, after the first scene has been
 * built, and only if the detector was installed. The host has to exist and the detector be
 * installed before Start, since the capture happens during that call.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "framework/utility/screen/ResolutionDetector.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::ResolutionDetector;

class ResolutionDetectorTest : public testsupport::CleanStartTest {};

TEST_F(ResolutionDetectorTest, CapturesTheScreenOnceAfterTheFirstScene) {
  engine::HeadlessHost host;
  engine::Screen::SetSize(720, 1280, {{0.f, 40.f}, {720.f, 1200.f}});
  Utility::InstallResolutionDetector();
  int widthSeenByTheScene = -1;
  host.Start([&](engine::Scene&) { widthSeenByTheScene = ResolutionDetector::ScreenWidth(); });
  EXPECT_EQ(widthSeenByTheScene, 0);  // not yet: it runs after the first scene

  EXPECT_EQ(ResolutionDetector::ScreenWidth(), 720);
  EXPECT_EQ(ResolutionDetector::ScreenHeight(), 1280);
  EXPECT_EQ(ResolutionDetector::SafeArea().position, glm::vec2(0.f, 40.f));
  EXPECT_EQ(ResolutionDetector::SafeArea().size, glm::vec2(720.f, 1200.f));

  // The new size must stay unseen even after two more frames, because the values are a record of
  // the start and not a live view.
  engine::Screen::SetSize(1080, 1920);
  host.Step(2);
  EXPECT_EQ(ResolutionDetector::ScreenWidth(), 720);  // read once
}

TEST_F(ResolutionDetectorTest, WithoutInstallingNothingIsCaptured) {
  engine::HeadlessHost host;
  host.Start(nullptr);
  EXPECT_EQ(ResolutionDetector::ScreenWidth(), 0);
}

}  // namespace
