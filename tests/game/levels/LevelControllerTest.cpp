/*
 * Drives the stage controller through real frames on ten small stage templates and checks which
 * template it builds, what it announces and when. A load signal builds the new stage at once,
 * while the announcement waits for the end of the frame, so tests fire a load and then step the
 * host. Levels within the template list use the template of their own number; later ones draw at
 * random, guided by the static prevLevelNumber. The failure cases check that a refused build
 * leaves no stage, no announcement and a logged reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/StaticServices.h"
#include "engine/core/Template.h"
#include "engine/core/Weak.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/levels/LevelController.h"
#include "tests/game/levels/LevelsTest.h"
#include "tests/support/CleanStartTest.h"

namespace {

using ::testing::ElementsAre;

constexpr int kTemplates = 10;

// Calls back in the engine's own per-frame phase, before deferred destruction.
class FrameProbe : public engine::Component {
 public:
  std::function<void()> onFrame;

 protected:
  // Opts in to the per-frame call; Update then runs onFrame without a check, so a test has to set
  // it before the next step.
  bool TakesEngineUpdate() const override { return true; }
  void Update() override { onFrame(); }
};

// The stage driver on ten stage templates and a catalogue of ten levels. Each template's
// stage is a Level on its root, tutorial as the list says unless levelIsTutorial differs.
class LevelControllerTest : public LevelsTest {
 protected:
  // The build callbacks read levelIsTutorial when a stage is built, not here, so a test can still
  // change the flags after construction.
  LevelControllerTest() {
    for (int i = 0; i < kTemplates; ++i)
      templates.push_back(std::make_unique<engine::Template>(
          "Stage " + std::to_string(i), [this, i](engine::SceneObject& root) {
            auto& token = root.AddComponent<engine::DestroyNotifier>();
            auto& level = root.AddComponent<Level>(
                Level::Wiring{.isTutorial = levelIsTutorial[static_cast<std::size_t>(i)]});
            // The Level gets its notifier by pointer, which is why the notifier is added to the
            // same root first.
            level._ltt = &token;
          }));
  }

  // Stores the level in the profile before the controller exists and copies the list's tutorial
  // flags into the wiring. Calls to SetTutorial and any replacement of the catalogue therefore
  // belong before this one.
  LevelController& AddController(int currentLevel) {
    PlayerProfile::SetCurrentLevel(currentLevel);
    LevelController::Wiring wiring{.levelList = &catalogue->list};
    for (int i = 0; i < kTemplates; ++i)
      wiring.levelTemplates.push_back(
          StageTemplate{templates[static_cast<std::size_t>(i)].get(), listIsTutorial[i]});
    return AddWired(std::move(wiring));
  }

  // Takes the wiring as it is, so that a test can also pass an incomplete one.
  static LevelController& AddWired(LevelController::Wiring wiring) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Levels");
    object.AddComponent<engine::DestroyNotifier>();
    return object.AddComponent<LevelController>(std::move(wiring));
  }

  // The template index the stage was built from, -1 for none.
  int TemplateOf(const Level* stage) const {
    // Identifies a stage by the template object its root came from, not by its name. A null stage
    // matches none and gives -1.
    for (int i = 0; i < kTemplates; ++i)
      if (stage && stage->sceneObject().SourceTemplate() == templates[i].get()) return i;
    return -1;
  }

  // The stages in the scene that are not on their way out.
  static std::vector<Level*> LiveStages() {
    // A replaced stage stays among the roots until deferred destruction runs, so roots with
    // destruction pending are left out.
    std::vector<Level*> stages;
    for (const auto& root : engine::Scene::Current().Roots())
      if (auto* level = root->GetComponent<Level>(); level && !root->IsDestroyPending())
        stages.push_back(level);
    return stages;
  }

  // Sets the flag on both sides, in the list and on the Level, because a build is refused when
  // they differ.
  void SetTutorial(int index) {
    listIsTutorial[static_cast<std::size_t>(index)] = true;
    levelIsTutorial[static_cast<std::size_t>(index)] = true;
  }

  std::vector<std::unique_ptr<engine::Template>> templates;
  std::vector<bool> listIsTutorial = std::vector<bool>(kTemplates, false);
  std::vector<bool> levelIsTutorial = std::vector<bool>(kTemplates, false);
  std::unique_ptr<TestCatalogue> catalogue = std::make_unique<TestCatalogue>(kTemplates);
};

TEST_F(LevelControllerTest, FirstStageIsAnnouncedAtTheEndOfTheFirstFrame) {
  LevelController& controller = AddController(0);
  // Adding the controller builds nothing yet; the first stage appears during the step.
  EXPECT_EQ(controller.CurrentStage(), nullptr);

  host->Step(1);

  EXPECT_EQ(TemplateOf(controller.CurrentStage()), 0);
  EXPECT_THAT(published,
              ElementsAre("LevelGenerationCompleted", "BodiesUpdated", "RequestLobbyTransition"));
}

TEST_F(LevelControllerTest, OrderedPhaseBuildsTheLevelsOwnTemplateAlsoOnRetry) {
  LevelController& controller = AddController(3);
  host->Step(1);
  EXPECT_EQ(TemplateOf(controller.CurrentStage()), 3);
  EXPECT_EQ(LevelController::prevLevelNumber, 3);

  SignalExt::Fire(Hub::LoadLevel);  // a retry: CurrentLevel unchanged
  host->Step(1);

  EXPECT_EQ(TemplateOf(controller.CurrentStage()), 3);
  EXPECT_THAT(announced,
              ElementsAre(Announces(3, 3, (*catalogue)[3]), Announces(3, 3, (*catalogue)[3])));
}

TEST_F(LevelControllerTest, RandomPhaseDrawsAnInnerNonTutorialTemplateOtherThanTheLast) {
  SetTutorial(0);
  SetTutorial(4);
  // Level 12 lies past the ten templates, which selects the random phase. Of the inner templates 1
  // to 8, tutorial 4 drops out and leaves seven, or six once the last one used is barred too.
  LevelController& controller = AddController(12);
  host->Step(1);
  std::set<int> drawn;
  int previous = 0;  // prevLevelNumber at the start of the process
  for (int retry = 0; retry < 30; ++retry) {
    // Each pass checks the build made before it and then asks for the next, so the first pass
    // looks at the stage from the step above the loop.
    const int built = TemplateOf(controller.CurrentStage());
    SCOPED_TRACE("build " + std::to_string(retry));
    EXPECT_GE(built, 1);
    EXPECT_LE(built, kTemplates - 2);
    EXPECT_NE(built, 4);
    EXPECT_NE(built, previous);
    EXPECT_EQ(LevelController::prevLevelNumber, built);
    // The announced index and level data follow the template drawn, while the player's own level
    // number stays 12.
    EXPECT_THAT(announced.back(), Announces(built, 12, (*catalogue)[built]));
    drawn.insert(built);
    previous = built;
    SignalExt::Fire(Hub::LoadLevel);  // a retry: CurrentLevel unchanged
    host->Step(1);
  }
  // Guards against a draw that merely swaps between two templates, which would pass the checks
  // inside the loop.
  EXPECT_GT(drawn.size(), 2u);
}

TEST_F(LevelControllerTest, ReloadRebuildsTheTemplateUsedLastUnderTheSameNumbers) {
  LevelController& controller = AddController(12);
  host->Step(1);
  const int built = TemplateOf(controller.CurrentStage());

  // Unlike a LoadLevel at level 12, which draws another template, passing true keeps the one in
  // use.
  controller.InstanciateStage(true);
  host->Step(1);

  EXPECT_EQ(TemplateOf(controller.CurrentStage()), built);
  EXPECT_THAT(announced.back(), Announces(built, 12, (*catalogue)[built]));
}

TEST_F(LevelControllerTest, ALoadIsAnnouncedAtTheFrameEndAfterTheOldStageIsGone) {
  LevelController& controller = AddController(1);
  host->Step(1);
  // A weak handle reads as null once the stage is destroyed, which is how the callbacks below tell
  // alive from gone.
  const engine::Weak<Level> old = controller.CurrentStage();
  ClearRecords();
  auto& probe = engine::Scene::Current().CreateObject("Probe").AddComponent<FrameProbe>();
  // Writes into the same list as the recorded signals, so a single comparison covers the order of
  // frame, destruction and announcement.
  probe.onFrame = [&] { published.push_back(old ? "frame, old stage alive" : "frame"); };
  auto atAnnouncement = Hub::LevelGenerationCompleted.Subscribe([&](const LevelMetaData&) {
    published.push_back(old ? "old stage alive" : "old stage gone");
  });

  SignalExt::Fire(Hub::LoadLevel);

  // Built at once; the old stage is only scheduled for destruction.
  EXPECT_NE(controller.CurrentStage(), old.Get());
  EXPECT_TRUE(old && old->sceneObject().IsDestroyPending());
  EXPECT_TRUE(published.empty());

  host->Step(1);

  // The old stage's Level no longer hears the announcement: one BodiesUpdated.
  EXPECT_THAT(published, ElementsAre("frame, old stage alive", "LevelGenerationCompleted",
                                     "old stage gone", "BodiesUpdated", "RequestLobbyTransition"));
}

TEST_F(LevelControllerTest, TwoLoadsInOneFrameAnnounceOnlyTheStageThatStays) {
  LevelController& controller = AddController(2);
  host->Step(1);
  ClearRecords();

  // The first load's stage is replaced before its frame ends, so it must be neither announced nor
  // left alive.
  SignalExt::Fire(Hub::LoadLevel);
  SignalExt::Fire(Hub::LoadLevel);
  host->Step(1);

  EXPECT_EQ(Count("LevelGenerationCompleted"), 1);
  EXPECT_EQ(Count("RequestLobbyTransition"), 1);
  EXPECT_THAT(LiveStages(), ElementsAre(controller.CurrentStage()));
}

// One set-up that the controller must refuse, with the text its log line has to contain.
struct BuildFailure {
  const char* name;
  int currentLevel;
  int catalogueSize;
  std::vector<int> tutorials;  // in the list and on the Level alike
  int levelOnlyTutorial;       // a template whose Level alone says tutorial, or -1
  int prevLevelNumber;
  const char* message;
};

class LevelControllerFailure : public LevelControllerTest,
                               public ::testing::WithParamInterface<BuildFailure> {};

// Content the check at load makes impossible: the build is refused with a logged reason and
// nothing is announced.
TEST_P(LevelControllerFailure, IsLoggedAndBuildsNothing) {
  const BuildFailure& c = GetParam();
  // Replaced before AddController, which hands the controller the address of this catalogue's
  // list.
  catalogue = std::make_unique<TestCatalogue>(c.catalogueSize);
  for (int index : c.tutorials) SetTutorial(index);
  if (c.levelOnlyTutorial >= 0)
    levelIsTutorial[static_cast<std::size_t>(c.levelOnlyTutorial)] = true;
  // Set before the controller is created, since the draw in its first step already reads it.
  LevelController::prevLevelNumber = c.prevLevelNumber;
  LevelController& controller = AddController(c.currentLevel);

  host->Step(1);

  EXPECT_EQ(controller.CurrentStage(), nullptr);
  EXPECT_TRUE(LiveStages().empty());
  EXPECT_TRUE(announced.empty());
  EXPECT_TRUE(LogLines().Contains(c.message)) << "expected a log line with: " << c.message;
}

// In the first case the tutorials take all of 1 to 8 except 5, and 5 is barred as the template
// used last, so nothing is left. In the second, template 5 exists but the catalogue ends at index
// 2. In the third, the Level of template 3 says tutorial while the list does not.
INSTANTIATE_TEST_SUITE_P(
    Content, LevelControllerFailure,
    ::testing::Values(
        BuildFailure{"NothingToDraw",
                     12,
                     10,
                     {1, 2, 3, 4, 6, 7, 8},
                     -1,
                     5,
                     "no stage template can be drawn: templates 1 to 8"},
        BuildFailure{"CatalogueShorterThanTemplates", 5, 3, {}, -1, 0, "no level at index 5"},
        BuildFailure{"TutorialFlagsDisagree",
                     3,
                     10,
                     {},
                     3,
                     0,
                     "isTutorial differs from the template list's"}),
    CaseName());

// An edited or foreign save may hold -1 ("no level chosen"): the game starts over at level 0
// instead of never building a stage.
TEST_F(LevelControllerTest, ANegativeLevelPlaysTheFirstStageAndSaysSo) {
  LevelController& controller = AddController(-1);

  host->Step(1);

  EXPECT_EQ(TemplateOf(controller.CurrentStage()), 0);
  EXPECT_EQ(PlayerProfile::CurrentLevel(), 0);
  EXPECT_TRUE(LogLines().Contains("CurrentLevel -1 names no stage; playing from level 0"));
}

TEST_F(LevelControllerTest, RefusesToBeCreatedWithoutACatalogue) {
  // An empty wiring has no level list, and the error comes while the component is being added, not
  // at the first load.
  EXPECT_THROW(AddWired({}), std::logic_error);
}

using LevelControllerStatics = testsupport::CleanStartTest;

TEST_F(LevelControllerStatics, TheCleanStartForgetsTheTemplateUsedLast) {
  // The number is static and would carry over from one test to the next; resetting the static
  // services puts it back to 0.
  LevelController::prevLevelNumber = 7;
  engine::ResetStaticServices();
  EXPECT_EQ(LevelController::prevLevelNumber, 0);
}

}  // namespace
