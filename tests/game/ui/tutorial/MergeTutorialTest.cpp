/*
 * Checks the drag hint that shows how to merge two bodies: when it appears, where its markers and
 * finger go, and what ends it. Spawn sets the level and sends a row of bodies by signal; the hint
 * answers by placing markers beside the first two and moving the finger between them. The cases
 * compare the markers with the camera's own projection, watch the finger frame by frame and fire a
 * body's signal to end the hint. The last two break the wiring and expect creation to fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "game/ui/tutorial/DragHint.h"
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
    // Made ahead of the hint, which is handed the button and keeps it hidden while it runs.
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
    // Switched off before the hint is added, so its wiring is checked when a case activates the
    // object, inside that case's try block.
    object.SetActive(false);
    object.AddComponent<engine::DestroyNotifier>();
    // The fingerPath field keeps its default here; a case can fill it in through change.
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
    // Drops the pointers only: bodies of an earlier call stay in the scene, switched off.
    bodies.clear();
    for (std::size_t i = 0; i < count; ++i) {
      engine::SceneObject& object = canvas->scene().CreateObject("Body");
      object.SetActive(false);
      // The second body stands at x = 0. Three bodies at the default spacing of 2 stand at -2, 0
      // and 2, and a fourth would stand at 4.
      object.transform().SetPosition({spacing * (static_cast<float>(i) - 1.f), 0.f, 0.f});
      bodies.push_back(&object.AddComponent<PlayerBody>(PlayerBody::Wiring{}));  // never woken
    }
    // Passes the address of the member vector, which outlives this call but is refilled by the
    // next Spawn.
    SignalExt::Fire(Hub::SendSpawnedBodies, &bodies);
  }
  glm::vec2 MarkerOnScreen(int i) const {
    return UiPoint::PivotOnScreen(
        *tutorial->FingerPoints().at(static_cast<std::size_t>(i))->Rect());
  }
  // Works out the marker's place from the body alone: the world position is shifted along x by the
  // hint's offset and projected by the camera, and the depth is dropped. Compared with
  // MarkerOnScreen, it shows whether the conversion to canvas coordinates kept the place.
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

// Within a hundredth of a pixel on each axis.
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
  // Each hidden case differs from the shown one in a single value: level 1 instead of 0, or 2 or 4
  // bodies instead of 3. The shown case comes last, as nothing in the loop ends a running hint.
  for (const Case c : {Case{1, 3, false}, Case{0, 2, false}, Case{0, 4, false}, Case{0, 3, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.bodies << " bodies");
    Spawn(c.level, c.bodies);
    EXPECT_EQ(tutorial->IsRunning(), c.shown);
    EXPECT_EQ(tutorial->TutorialRoot()->ActiveSelf(), c.shown);
    EXPECT_EQ(play->sceneObject().ActiveSelf(), !c.shown);
  }
}

// The finger shows a drag, not a swing: it comes down on the marker beside the first body,
// moves along the line onto the one beside the second pressed all the way, lifts there and
// starts again from the first.
TEST_F(MergeTutorialTest, TheFingerPressesOnTheFirstBodyDragsItOntoTheSecondAndLifts) {
  Spawn(0, 3);
  ExpectNear(MarkerOnScreen(0), Expected(0));
  ExpectNear(MarkerOnScreen(1), Expected(1));
  const glm::vec3 first = tutorial->FingerPoints()[0]->transform().LocalPosition();
  const glm::vec3 second = tutorial->FingerPoints()[1]->transform().LocalPosition();
  // A depth left over from the projection would show up here.
  EXPECT_EQ(first.z, 0.f);
  EXPECT_EQ(Finger(), first);

  // The share of the way covered: 0 on the first marker, 1 on the second. It is a ratio of
  // distances and says nothing about straying sideways, which onTheLine checks.
  const auto along = [&] { return glm::length(Finger() - first) / glm::length(second - first); };
  const auto scale = [&] { return tutorial->Pointer()->transform().LocalScale().x; };
  const auto onTheLine = [&] {
    const glm::vec3 from = Finger() - first;
    const glm::vec3 line = second - first;
    // The length of the cross product divided by the length of the line is the finger's distance
    // from that line.
    return glm::length(glm::cross(from, line)) / glm::length(line);
  };
  // Gathers what happened over all frames. The starting values are those of a finger that never
  // pressed or moved, so an idle finger fails the checks after the loop.
  struct Seen {
    float minScaleOnFirst = 1.f, maxAlong = 0.f;
    bool liftedOnSecond = false, movedUnpressed = false, back = false;
  } seen;
  float previous = 0.f;
  // One and a half rounds take in a whole drag with its lift and enough of the next round to see
  // the finger back at the start.
  const float end = engine::Time::GameTime() + DragHint::kRound * 1.5f;
  while (engine::Time::GameTime() < end) {
    Step();
    const float now = along();
    EXPECT_NEAR(onTheLine(), 0.f, 1e-2f) << "on the line between the two bodies";
    // Within 1e-4 of the way the finger counts as standing on a marker, so its scale may change
    // there; between the markers it has to stay at the pressed scale.
    if (now < 1e-4f) seen.minScaleOnFirst = std::min(seen.minScaleOnFirst, scale());
    if (now > 1e-4f && now < 1.f - 1e-4f && scale() > DragHint::kPressedScale + 1e-4f)
      seen.movedUnpressed = true;
    if (now > 1.f - 1e-4f && scale() >= 1.f - 1e-4f) seen.liftedOnSecond = true;
    // After the lift, a smaller share than in the frame before means the finger has gone back.
    // This needs previous to be updated last in the loop.
    if (seen.liftedOnSecond && now < previous) seen.back = true;
    seen.maxAlong = std::max(seen.maxAlong, now);
    previous = now;
  }
  EXPECT_LT(seen.minScaleOnFirst, 0.9f) << "it pressed on the first body before moving";
  EXPECT_FALSE(seen.movedUnpressed) << "it moves only while pressed";
  EXPECT_NEAR(seen.maxAlong, 1.f, 1e-4f);
  EXPECT_TRUE(seen.liftedOnSecond) << "it lifts on the second body";
  EXPECT_TRUE(seen.back) << "and the next round starts on the first";
}

TEST_F(MergeTutorialTest, AnyOfTheThreeBodiesGainingALevelEndsTheHint) {
  Spawn(0, 3);
  Step();
  // The third body is not part of the drag shown, yet its signal ends the hint as well.
  SignalExt::Fire(bodies[2]->IncreasePower);
  EXPECT_FALSE(tutorial->IsRunning());
  EXPECT_FALSE(tutorial->TutorialRoot()->ActiveSelf());
  EXPECT_TRUE(play->sceneObject().ActiveSelf());
  // Compared again three frames later, to show that the finger's animation has stopped too and not
  // just been hidden.
  const glm::vec3 stopped = Finger();
  Step(3);
  EXPECT_EQ(Finger(), stopped);
  SignalExt::Fire(bodies[0]->IncreasePower);  // the hint's subscriptions have ended
  EXPECT_TRUE(play->sceneObject().ActiveSelf());
}

TEST_F(MergeTutorialTest, ASecondShowingRebuildsThePathFromTheNewBodies) {
  Spawn(0, 3);
  SignalExt::Fire(bodies[0]->IncreasePower);
  // The bodies now stand at -3, 0 and 3 instead of -2, 0 and 2, so markers left over from the
  // first showing would miss their expected places.
  Spawn(0, 3, 3.f);  // the first level again, the bodies further apart
  EXPECT_TRUE(tutorial->IsRunning());
  // Still two markers: the second showing reuses them and adds none.
  EXPECT_EQ(tutorial->FingerPoints().size(), 2u);
  ExpectNear(MarkerOnScreen(0), Expected(0));
  ExpectNear(MarkerOnScreen(1), Expected(1));
}

TEST_F(MergeTutorialTest, TooFewMarkersForThePathAreRefusedWhenCreated) {
  // One entry in fingerPath brings the path to three points while the copied wiring has two
  // markers, hence the 3 in the message.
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
  // Clears the second marker, which the message gives by its index counted from zero, as [1]. The
  // whole text is compared, so it also depends on the object name set in InactiveCopy.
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
