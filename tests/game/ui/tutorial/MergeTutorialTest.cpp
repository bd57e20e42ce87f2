#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/player/PlayerBody.h"
#include "game/ui/look/UiPlacement.h"
#include "game/ui/look/UiPoint.h"
#include "game/ui/tutorial/MergeTutorial.h"
#include "game/ui/tutorial/Swing.h"
#include "game/ui/tutorial/TutorialBuilder.h"
#include "tests/game/ui/UiPieceTest.h"

namespace {

// A camera ten units behind the lobby looking along +z at bodies standing in a row; the bodies
// are never switched on, so only their signals and transforms take part.
class MergeTutorialTest : public UiPieceTest {
 protected:
  void SetUp() override {
    UiPieceTest::SetUp();
    engine::SceneObject& cameraObject = canvas->scene().CreateObject("Main Camera");
    cameraObject.transform().SetPosition({0.f, 3.f, -10.f});
    camera = &cameraObject.AddComponent<engine::Camera>();
    play = &UiBuilder::CreateRect(*canvas, "Play",
                                  UiPlacement::At({0.5f, 0.f}, {0.f, 240.f}, {600.f, 190.f}))
                .sceneObject()
                .AddComponent<engine::Button>();
    tutorial = &BuildMergeTutorial(*canvas, *camera, play);
  }

  // A second hint wired like the built one, on an object switched off, for a case to break
  // before it is created.
  // An inactive copy of the hint, wired as the hint is but for what `change` makes of it.
  engine::SceneObject& InactiveCopy(const std::function<void(MergeTutorial::Wiring&)>& change) {
    engine::SceneObject& object = canvas->scene().CreateObject("Broken Tutorial", canvas);
    object.SetActive(false);
    object.AddComponent<engine::DestroyNotifier>();
    MergeTutorial::Wiring wiring{.MainCamera = camera,
                                 .tutorialRoot = tutorial->TutorialRoot(),
                                 .pointer = tutorial->Pointer(),
                                 .fingerPoints = tutorial->FingerPoints()};
    change(wiring);
    object.AddComponent<MergeTutorial>(std::move(wiring));
    return object;
  }

  void Spawn(int currentLevel, std::size_t count, float spacing = 2.f) {
    PlayerProfile::SetCurrentLevel(currentLevel);
    bodies.clear();
    for (std::size_t i = 0; i < count; ++i) {
      engine::SceneObject& object = canvas->scene().CreateObject("Body");
      object.SetActive(false);
      object.transform().SetPosition({spacing * (static_cast<float>(i) - 1.f), 0.f, 0.f});
      bodies.push_back(&object.AddComponent<PlayerBody>(PlayerBody::Wiring{}));  // never woken
    }
    SignalExt::Fire(Hub::SendSpawnedBodies, &bodies);
  }
  glm::vec2 MarkerOnScreen(int i) const {
    return UiPoint::PivotOnScreen(
        *tutorial->FingerPoints().at(static_cast<std::size_t>(i))->Rect());
  }
  glm::vec2 Expected(int body) const {
    const glm::vec3 world = bodies.at(static_cast<std::size_t>(body))->transform().Position() +
                            glm::vec3(MergeTutorial::kMarkerOffsetX, 0.f, 0.f);
    return glm::vec2(camera->WorldToScreenPoint(world));
  }
  glm::vec3 Finger() const { return tutorial->Pointer()->transform().LocalPosition(); }

  engine::Camera* camera = nullptr;
  engine::Button* play = nullptr;
  MergeTutorial* tutorial = nullptr;
  std::vector<PlayerBody*> bodies;
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(MergeTutorialTest, OnlyTheFirstLevelWithExactlyThreeBodiesShowsTheHint) {
  struct Case {
    int level;
    std::size_t bodies;
    bool shown;
  };
  for (const Case c : {Case{1, 3, false}, Case{0, 2, false}, Case{0, 4, false}, Case{0, 3, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.bodies << " bodies");
    Spawn(c.level, c.bodies);
    EXPECT_EQ(tutorial->IsRunning(), c.shown);
    EXPECT_EQ(tutorial->TutorialRoot()->ActiveSelf(), c.shown);
    EXPECT_EQ(play->sceneObject().ActiveSelf(), !c.shown);
  }
}

TEST_F(MergeTutorialTest, TheFingerSwingsBetweenMarkersBesideTheFirstTwoBodies) {
  Spawn(0, 3);
  ExpectNear(MarkerOnScreen(0), Expected(0));
  ExpectNear(MarkerOnScreen(1), Expected(1));
  const glm::vec3 first = tutorial->FingerPoints()[0]->transform().LocalPosition();
  const glm::vec3 second = tutorial->FingerPoints()[1]->transform().LocalPosition();
  EXPECT_EQ(first.z, 0.f);
  EXPECT_EQ(Finger(), first);

  for (int frame = 0; frame < 7; ++frame) {
    Step();
    const glm::vec3 expected = SwingPosition(first, second, engine::Time::GameTime(), 5.f);
    EXPECT_NEAR(Finger().x, expected.x, 1e-3f) << "frame " << frame;
    EXPECT_NEAR(Finger().y, expected.y, 1e-3f) << "frame " << frame;
  }
  // With speed 5 the finger crosses in 0.2 s: half-way through a crossing it is half-way there.
  EXPECT_FLOAT_EQ(SwingPhase(0.1f, 5.f), 0.5f);
  EXPECT_FLOAT_EQ(SwingPhase(0.2f, 5.f), 1.f);
  EXPECT_FLOAT_EQ(SwingPhase(0.4f, 5.f), 0.f);
}

TEST_F(MergeTutorialTest, AnyOfTheThreeBodiesGainingALevelEndsTheHint) {
  Spawn(0, 3);
  Step();
  SignalExt::Fire(bodies[2]->IncreasePower);
  EXPECT_FALSE(tutorial->IsRunning());
  EXPECT_FALSE(tutorial->TutorialRoot()->ActiveSelf());
  EXPECT_TRUE(play->sceneObject().ActiveSelf());
  const glm::vec3 stopped = Finger();
  Step(3);
  EXPECT_EQ(Finger(), stopped);
  SignalExt::Fire(bodies[0]->IncreasePower);  // the hint's subscriptions have ended
  EXPECT_TRUE(play->sceneObject().ActiveSelf());
}

TEST_F(MergeTutorialTest, ASecondShowingRebuildsThePathFromTheNewBodies) {
  Spawn(0, 3);
  SignalExt::Fire(bodies[0]->IncreasePower);
  Spawn(0, 3, 3.f);  // the first level again, the bodies further apart
  EXPECT_TRUE(tutorial->IsRunning());
  EXPECT_EQ(tutorial->FingerPoints().size(), 2u);
  ExpectNear(MarkerOnScreen(0), Expected(0));
  ExpectNear(MarkerOnScreen(1), Expected(1));
}

TEST_F(MergeTutorialTest, TooFewMarkersForThePathAreRefusedWhenCreated) {
  engine::SceneObject& object = InactiveCopy(
      [this](MergeTutorial::Wiring& wiring) { wiring.fingerPath = {&canvas->transform()}; });
  try {
    object.SetActive(true);
    FAIL() << "created with two markers for three path points";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("needs 3 finger markers"), std::string::npos) << e.what();
  }
}

TEST_F(MergeTutorialTest, AMissingMarkerIsNamedByItsPlace) {
  engine::SceneObject& object =
      InactiveCopy([](MergeTutorial::Wiring& wiring) { wiring.fingerPoints.at(1) = nullptr; });
  try {
    object.SetActive(true);
    FAIL() << "created with a missing marker";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "MergeTutorial:: (Broken Tutorial) _fingerPoints[1] is not set");
  }
}

}  // namespace
