/*
 * Drives a camera brain through engine frames of a fixed length and compares the picture on the
 * main camera with the expected position and field of view. Virtual cameras compete by priority;
 * while enabled, the brain blends or cuts to the live one and writes the result to the real
 * camera. A change of priority, target or screen size therefore reaches the main camera only once
 * a frame has run, while VirtualCamera::Live answers at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::CameraBlend;
using engine::CameraBrain;
using engine::VirtualCamera;

// Thirty of these make the half second that the default blend lasts.
constexpr float kFrame = 1.f / 60.f;
void Frame() { engine::FrameLoop::RunFrame(kFrame, 0.0); }
void Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// Flat at both ends and 0.5 in the middle; at t = 0.25 it gives 0.0625 * 2.5 = 0.15625.
float Smoothstep(float t) { return t * t * (3.f - 2.f * t); }

// The game's arrangement: a lobby camera above the stage, a run camera that takes over at
// priority 3, and the main camera with its brain.
class CameraBrainTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    engine::SceneObject& main = engine::Scene::Current().CreateObject("Main Camera");
    // The camera has to be added before the brain, which throws when its object has none.
    camera = &main.AddComponent<engine::Camera>();
    brain = &main.AddComponent<CameraBrain>();
    // Priority 1 beats 0, so the lobby is live until a test raises the run camera.
    lobby = &MakeVirtual("Lobby Camera", {0.f, 10.f, -10.f}, {.priority = 1, .fieldOfView = 40.f});
    run = &MakeVirtual("Run Camera", {0.f, 4.f, 20.f}, {.priority = 0, .fieldOfView = 70.f});
  }

  VirtualCamera& MakeVirtual(const char* name, glm::vec3 position, VirtualCamera::Settings s) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject(name);
    object.transform().SetPosition(position);
    return object.AddComponent<VirtualCamera>(s);
  }

  glm::vec3 Shown() const { return camera->transform().Position(); }

  engine::Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  VirtualCamera* lobby = nullptr;
  VirtualCamera* run = nullptr;
};

TEST_F(CameraBrainTest, CutsToTheFirstLiveCamera) {
  Frame();
  EXPECT_EQ(brain->ActiveVirtualCamera(), lobby);
  // There is no earlier picture to blend from, so the default blend is skipped.
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(Shown(), glm::vec3(0.f, 10.f, -10.f));
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.f);
}

TEST_F(CameraBrainTest, PriorityRiseBlendsOverHalfASecondEasingInAndOut) {
  Frame();
  run->SetPriority(3);  // the run starts
  const glm::vec3 from = lobby->transform().Position();
  const glm::vec3 to = run->transform().Position();

  for (int frame = 1; frame <= 30; ++frame) {
    Frame();
    // At frame 15, t = 0.25 / 0.5 = 0.5 and the weight is 0.5, so y is 7, z is 5 and the field of
    // view 55. Frame 30 is taken as exactly 1, since the blend is over by then.
    const float weight = frame < 30 ? Smoothstep(frame * kFrame / 0.5f) : 1.f;
    const glm::vec3 expected = glm::mix(from, to, weight);
    ASSERT_NEAR(Shown().y, expected.y, 1e-3f) << "frame " << frame;
    ASSERT_NEAR(Shown().z, expected.z, 1e-3f) << "frame " << frame;
    ASSERT_NEAR(camera->FieldOfView(), glm::mix(40.f, 70.f, weight), 1e-3f) << "frame " << frame;
    EXPECT_EQ(brain->IsBlending(), frame < 30) << "frame " << frame;
  }
  EXPECT_EQ(brain->ActiveVirtualCamera(), run);

  // Slow at both ends, fastest in the middle.
  run->SetPriority(0);  // back to the lobby
  Frame();
  const float first = brain->BlendWeight();
  Frames(14);
  EXPECT_NEAR(brain->BlendWeight(), 0.5f, 1e-3f) << "halfway at 0.25 s";
  // A linear blend would be at 1/30 after one frame; the eased one is near 0.0033.
  EXPECT_LT(first, 1.f / 30.f) << "the first frame moves less than a linear blend would";
  Frames(15);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(Shown(), lobby->transform().Position());
}

TEST_F(CameraBrainTest, BlendSettingsTable) {
  struct Case {
    CameraBlend blend;
    int frames;            // after the switch
    float expectedWeight;  // share of the new camera
  };
  // The first two rows cut: one style ignores its seconds, and a blend of 0 s has no length to
  // ease over. The last is 0.5 s into 2 s, so t = 0.25, the weight is 0.15625 and z = -10 + 30 *
  // 0.15625 = -5.3125.
  const Case cases[] = {
      {{engine::BlendStyle::Cut, 0.5f}, 1, 1.f},
      {{engine::BlendStyle::EaseInOut, 0.f}, 1, 1.f},
      {{engine::BlendStyle::Linear, 1.f}, 15, 0.25f},
      {{engine::BlendStyle::EaseInOut, 2.f}, 30, Smoothstep(0.25f)},
  };
  for (const Case& c : cases) {
    // Goes back to the lobby with a cut first, so that each case starts at z = -10 with no blend
    // left over from the one before.
    run->SetPriority(0);
    brain->SetDefaultBlend({engine::BlendStyle::Cut, 0.f});
    Frame();
    brain->SetDefaultBlend(c.blend);
    run->SetPriority(3);
    Frames(c.frames);
    const float z = glm::mix(-10.f, 20.f, c.expectedWeight);
    EXPECT_NEAR(Shown().z, z, 1e-3f) << "seconds " << c.blend.seconds << " frames " << c.frames;
  }
}

TEST_F(CameraBrainTest, SwitchDuringABlendStartsFromThePictureShown) {
  Frame();
  run->SetPriority(3);
  Frames(15);
  const glm::vec3 midway = Shown();
  VirtualCamera& third = MakeVirtual("Win Camera", {8.f, 2.f, 0.f}, {.priority = 5});
  Frame();
  EXPECT_EQ(brain->ActiveVirtualCamera(), &third);
  // The new blend runs from (0, 7, 5) to (8, 2, 0), about 10.7 apart; its first frame covers some
  // 0.0033 of that, or 0.035.
  EXPECT_LT(glm::distance(Shown(), midway), 0.1f) << "no jump back to either end";
  Frames(29);
  EXPECT_EQ(Shown(), glm::vec3(8.f, 2.f, 0.f));
}

TEST_F(CameraBrainTest, LiveCameraChoice) {
  Frame();
  VirtualCamera& twin = MakeVirtual("Twin", {1.f, 1.f, 1.f}, {.priority = 1});
  EXPECT_EQ(VirtualCamera::Live(), &twin) << "of equal priorities the one enabled last";
  twin.SetEnabled(false);
  EXPECT_EQ(VirtualCamera::Live(), lobby);
  lobby->sceneObject().SetActive(false);
  EXPECT_EQ(VirtualCamera::Live(), run) << "inactive cameras are never live";
  run->SetEnabled(false);
  EXPECT_EQ(VirtualCamera::Live(), nullptr);

  const glm::vec3 before = Shown();
  Frame();
  EXPECT_EQ(Shown(), before) << "with no virtual camera the camera stays put";
}

TEST_F(CameraBrainTest, FollowsTheTargetWithItsOffsetUntilTheTargetIsGone) {
  engine::SceneObject& body = engine::Scene::Current().CreateObject("Body");
  run->SetFollow(&body.transform());
  run->SetFollowOffset({0.f, 5.f, -8.f});
  run->SetPriority(3);
  brain->SetDefaultBlend({engine::BlendStyle::Cut, 0.f});

  body.transform().SetPosition({1.f, 0.f, 30.f});
  Frame();
  // Target plus offset: (1, 0, 30) + (0, 5, -8).
  EXPECT_EQ(run->transform().Position(), glm::vec3(1.f, 5.f, 22.f));
  EXPECT_EQ(Shown(), glm::vec3(1.f, 5.f, 22.f)) << "followed before it is shown, same frame";

  body.transform().SetPosition({-2.f, 0.f, 40.f});
  Frame();
  EXPECT_EQ(Shown(), glm::vec3(-2.f, 5.f, 32.f));

  engine::Destroy(body);
  Frame();
  // The camera lets go of a destroyed target by itself; the extra frame after this shows that
  // nothing moves it any more.
  EXPECT_EQ(run->Follow(), nullptr);
  Frame();
  EXPECT_EQ(Shown(), glm::vec3(-2.f, 5.f, 32.f)) << "stays where the target left it";
}

TEST_F(CameraBrainTest, ReEnabledBrainCutsAndBadSetupIsNamed) {
  Frame();
  brain->SetEnabled(false);
  run->SetPriority(3);
  Frame();
  EXPECT_EQ(Shown(), lobby->transform().Position()) << "a disabled brain drives nothing";
  brain->SetEnabled(true);
  Frame();
  // A blend would still be close to the lobby after one frame, so being exactly at the run camera
  // means a cut.
  EXPECT_EQ(Shown(), run->transform().Position());

  EXPECT_THROW(brain->SetDefaultBlend({engine::BlendStyle::Linear, -1.f}), std::invalid_argument);
  engine::SceneObject& bare = engine::Scene::Current().CreateObject("No Camera");
  try {
    bare.AddComponent<CameraBrain>();
    FAIL() << "a brain without a camera was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("CameraBrain:: (No Camera) "), std::string::npos)
        << e.what();
  }
  EXPECT_THROW(MakeVirtual("Bad Lens", {}, {.fieldOfView = 0.f}), std::invalid_argument);
}

// A view framed for a 9:16 phone keeps its width on taller phones, where the vertical field
// widens, and stays as framed on wider screens; the shown camera takes the widened field.
TEST_F(CameraBrainTest, AViewFramedForAnAspectKeepsItsWidthOnNarrowerScreens) {
  VirtualCamera& framed = MakeVirtual(
      "Framed", {0.f, 5.f, 0.f}, {.priority = 5, .fieldOfView = 60.f, .framedAspect = 9.f / 16.f});
  // Half the width seen at distance 1: the tangent of half the vertical field is half the height,
  // and the aspect turns it into width.
  const auto halfWidth = [](float fieldOfView, float aspect) {
    return std::tan(glm::radians(fieldOfView) * 0.5f) * aspect;
  };
  struct Case {
    int width, height;
    bool widened;
  };
  // Widening starts below 9:16 = 0.5625. At 1080x2340 the aspect is about 0.4615, so the half
  // height grows from 0.577 to 0.704 and the field from 60 to about 70.3 degrees.
  for (const Case c : {Case{1080, 1920, false}, Case{540, 960, false}, Case{1080, 2340, true},
                       Case{1080, 2520, true}, Case{1536, 2048, false}, Case{1280, 720, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetSize(c.width, c.height);
    Frame();
    const float aspect = float(c.width) / float(c.height);
    const float shown = framed.ShownFieldOfView();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), shown);
    if (c.widened) {
      EXPECT_GT(shown, 60.f);
      EXPECT_NEAR(halfWidth(shown, aspect), halfWidth(60.f, 9.f / 16.f), 1e-4f);
    } else {
      EXPECT_EQ(shown, 60.f);
    }
  }
  EXPECT_EQ(lobby->ShownFieldOfView(), 40.f) << "not framed for an aspect: as set";
}

TEST_F(CameraBrainTest, AShakeSwaysThePictureAndDiesAwayTheSameWayEachTime) {
  Frame();
  const glm::vec3 still = Shown();
  const engine::CameraShakeDesc hit{.distance = 0.3f, .frequency = 17.f, .decay = 2.5f};
  auto sway = [&] {
    std::vector<glm::vec3> path;
    // Trauma falls by 2.5 a second, so 0.8 is gone after 0.32 s, well inside the 30 frames; the
    // second hit therefore starts from rest and can be compared exactly.
    brain->Shake(0.8f, hit);
    for (int i = 0; i < 30; ++i) Frame(), path.push_back(Shown() - still);
    return path;
  };
  const std::vector<glm::vec3> first = sway();
  float largest = 0.f;
  for (const glm::vec3& offset : first) largest = std::max(largest, glm::length(offset));
  EXPECT_GT(largest, 0.1f) << "a hit at 0.8 trauma moves the picture";
  // The reach scales with trauma squared: 0.3 * 0.64 = 0.192, which times 1.3 is about 0.25.
  EXPECT_LE(largest, 0.3f * 0.8f * 0.8f * 1.3f);
  EXPECT_EQ(brain->Shaking().Trauma(), 0.f) << "gone within half a second";
  EXPECT_EQ(Shown(), still);
  EXPECT_EQ(sway(), first) << "the same hit sways the same: no random source";
  // The blended picture the brain hands on is never the shaken one.
  EXPECT_EQ(brain->Output().position, still);
}

TEST_F(CameraBrainTest, TraumaAddsUpToOneAndShakeAllReachesEveryEnabledBrain) {
  Frame();
  CameraBrain::ShakeAll(0.7f, {});
  CameraBrain::ShakeAll(0.7f, {});
  // 0.7 + 0.7 is held at 1, and no frame runs in between to let any of it decay.
  EXPECT_EQ(brain->Shaking().Trauma(), 1.f);
  brain->SetEnabled(false);
  EXPECT_EQ(brain->Shaking().Trauma(), 0.f) << "a brain switched off forgets its shake";
}

}  // namespace
