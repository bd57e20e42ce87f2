/*
 * Drives player bodies by firing their signals and checks how speed, level, shown model and pool
 * state change. Collisions either knock enemies off or make the body fall, speed gates lead up to
 * a timed fever, power gates switch models, and loading a level hands the body back to its pool.
 * Most tests take a body from the template first and publish the tuning afterwards, so that the
 * body is there to hear it. Handlers append to a shared `events` list, which lets a test check the
 * order of signals as well as the final state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/GenericPool.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/content/SquadDef.h"
#include "game/obstacles/Enemy.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The defaults let a test name only the values it depends on. Designated initialisers must follow
// the order of declaration, so moving a field breaks the tests that set several.
struct Tuning {
  float startSpeed = 1.f;
  float speedStep = 0.5f;
  float maxSpeed = 6.f;
  int maxLevel = 10;
  float feverDuration = 5.f;
};

// The squad spawner's publication, in its order.
void Publish(const Tuning& t) {
  SignalExt::Fire(Hub::UpdateMaxLevel, t.maxLevel);
  SignalExt::Fire(Hub::UpdateMaxSpeed, t.maxSpeed);
  SignalExt::Fire(Hub::UpdateSpeedStep, t.speedStep);
  // This gives the body its current speed as well: a test that publishes 1 and takes one gate of
  // 0.3 reads 1.3 without firing GameStarted.
  SignalExt::Fire(Hub::UpdateStartSpeed, t.startSpeed);
  SignalExt::Fire(Hub::UpdateFeverDuration, t.feverDuration);
}

// Models shown, by index.
std::vector<int> Shown(const PlayerBody& body) {
  // Collects every active model, so matching a single index also proves that all the others are
  // hidden.
  std::vector<int> shown;
  for (std::size_t i = 0; i < body.PlayerModels().size(); ++i)
    if (body.PlayerModels()[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
  return shown;
}

class PlayerBodyTest : public PlayerFixture {
 protected:
  // The frame length is a parameter so that a derived fixture can choose one that suits its
  // timing.
  explicit PlayerBodyTest(float frameSeconds = 1.f / 60.f) : PlayerFixture(frameSeconds) {}

  void SetUp() override {
    PlayerFixture::SetUp();
    StartGame();
    Step(1);
    bodyTemplate = &GameBody();
  }

  // Counts each showing of the body's models from now on: a model announces its collider as
  // the body's each time it is activated.
  void CountShowings(PlayerBody& counted) {
    Keep(counted.SetNewCollider.Subscribe(
        [this](engine::Collider* collider) { ++_showings[collider]; }));
  }
  // A model not shown since CountShowings has no entry yet; operator[] then creates one holding 0,
  // so a count may be read before the first showing.
  int Showings(const engine::SceneObject* model) {
    return _showings[model->GetComponent<engine::Collider>()];
  }

  // A placed body of this level with the tuning published; `gates` speed gates taken.
  PlayerBody& PlacedBody(const Tuning& tuning, int level = 0, int gates = 0) {
    PlayerBody& placed = TakeBody(*bodyTemplate);
    placed.SetModelLevel(level);
    // Comes before the gates because the start speed and the size of a step are taken from the
    // tuning.
    Publish(tuning);
    for (int i = 0; i < gates; ++i) SignalExt::Fire(placed.IncreaseSpeed);
    return placed;
  }

  // Records the body's speed at each DecreaseSpeed, and its fever toggles.
  void RecordSpeedAndFever(PlayerBody& recorded) {
    Keep(recorded.DecreaseSpeed.Subscribe([this, &recorded] {
      // The speed is read inside the handler, so the text proves that it had already dropped when
      // the signal went out.
      events.push_back("DecreaseSpeed " + playertest::Text(recorded.Speed()));
    }));
    Record(recorded.ToggledFeverMode, "Fever");
  }

  const engine::Template* bodyTemplate = nullptr;  // the one PlacedBody takes from

 private:
  // Keyed by collider because SetNewCollider carries the collider and not the model.
  std::map<const engine::Collider*, int> _showings;
};

// ---- the collision rule

struct CollisionCase {
  std::string name;
  Tuning tuning;
  int gates;  // speed gates taken before the collision
  int level;
  // Levels of the enemies in the row. Outside fever, half their sum is weighed against the body's
  // level.
  std::vector<int> enemies;
  bool falls;
  float speedAfter;
};

class CollisionRuleTest : public PlayerBodyTest,
                          public ::testing::WithParamInterface<CollisionCase> {};

// Logs every signal of one collision and compares the log with a list built from the table row.
// Outside fever the speed drop comes first; then follows either Fall and LevelComplete, or one
// Knock and Break pair for each enemy in row order.
TEST_P(CollisionRuleTest, KnocksOffOrFalls) {
  const CollisionCase& c = GetParam();
  PlayerBody& body = PlacedBody(c.tuning, c.level, c.gates);
  // Read before the collision, because being in fever at that moment decides whether a step is
  // lost.
  const bool wasInFever = body.InFever();
  std::vector<Enemy*> enemies = Enemies(c.enemies);
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    Enemy& enemy = *enemies[i];
    const std::string id = std::to_string(i);
    Keep(enemy.KnockThisEnemy.Subscribe([this, id] { events.push_back("Knock " + id); }));
    // The level joins the squad right after the knock-off, not before.
    Keep(enemy.BreakHands.Subscribe([this, id](bool right) {
      events.push_back("Break " + id + (right ? " right" : " left") + " saved " +
                       std::to_string(PlayerProfile::Bodies().size()));
    }));
  }
  Keep(body.DecreaseSpeed.Subscribe(
      [this, &body] { events.push_back("DecreaseSpeed " + playertest::Text(body.Speed())); }));
  const int levelBefore = PlayerProfile::CurrentLevel();
  // A suffix is added if the profile's level has already gone up, so a plain "Fall" proves that
  // the signal precedes the raise.
  Keep(body.Fall.Subscribe([this, levelBefore] {
    events.push_back(std::string("Fall") +
                     (PlayerProfile::CurrentLevel() == levelBefore ? "" : " (level raised)"));
  }));
  // The opposite holds here: by the time LevelComplete is heard, the profile must already stand at
  // the next level.
  Keep(Hub::LevelComplete.Subscribe([this, levelBefore] {
    events.push_back("LevelComplete" + std::string(PlayerProfile::CurrentLevel() == levelBefore + 1
                                                       ? " at next level"
                                                       : " at wrong level"));
  }));
  const std::vector<int> savedBefore = PlayerProfile::Bodies();

  SignalExt::Fire(body.CollideWithEnemies, AsKnockables(enemies));

  std::vector<std::string> expected;
  if (!wasInFever) expected.push_back("DecreaseSpeed " + playertest::Text(c.speedAfter));
  std::vector<int> saved = savedBefore;
  if (c.falls) {
    expected.push_back("Fall");
    expected.push_back("LevelComplete at next level");
  } else {
    for (std::size_t i = 0; i < c.enemies.size(); ++i) {
      expected.push_back("Knock " + std::to_string(i));
      // Odd indices turn right and even ones left. The count is taken before the push_back below
      // because an enemy's level is saved only after its Break signal: with n bodies saved, three
      // enemies log n, n + 1 and n + 2.
      expected.push_back("Break " + std::to_string(i) + (i % 2 == 1 ? " right" : " left") +
                         " saved " + std::to_string(saved.size()));
      saved.push_back(c.enemies[i]);
    }
  }
  EXPECT_THAT(events, ElementsAreArray(expected));
  EXPECT_FLOAT_EQ(body.Speed(), c.speedAfter);
  EXPECT_EQ(PlayerProfile::Bodies(), saved);
  EXPECT_EQ(PlayerProfile::CurrentLevel(), levelBefore + (c.falls ? 1 : 0));
}

// Four gates bring the speed from 1 to 3, well short of 6, so these rows collide outside fever.
const Tuning kRun{.startSpeed = 1.f, .speedStep = 0.5f, .maxSpeed = 6.f};
// Two gates bring the speed from 1 to 2, which is the top, so the collision happens in fever.
const Tuning kLowTop{.startSpeed = 1.f, .speedStep = 0.5f, .maxSpeed = 2.f};
// The body is at its top speed from the start: one gate adds nothing but starts fever, which
// leaves it in fever at its start speed.
const Tuning kTopAtStart{.startSpeed = 1.f, .speedStep = 0.5f, .maxSpeed = 1.f};

// A fall needs half the sum to be greater than the level: {2, 2} gives 2 against level 2 and
// knocks off, {3, 2} gives 2.5 and falls. {1, 2} gives 1.5 against level 1, which integer division
// would cut to 1 and turn into a knock-off. A body left at its start speed falls whatever the
// levels, as when 1.5 drops to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, CollisionRuleTest,
    ::testing::Values(
        // speed 3 (four gates), level 2
        CollisionCase{"HalfSumEqualToLevelKnocksOff", kRun, 4, 2, {2, 2}, false, 2.5f},
        CollisionCase{"HalfSumAboveLevelFalls", kRun, 4, 2, {3, 2}, true, 2.5f},
        CollisionCase{"HalfOfOddSumComparedInFloats", kRun, 4, 1, {1, 2}, true, 2.5f},
        CollisionCase{"ThreeEnemiesTurnAlternately", kRun, 4, 9, {1, 1, 1}, false, 2.5f},
        // speed 1.5: one step above the start speed
        CollisionCase{"LastStepFallsWhateverTheLevels", kRun, 1, 9, {0, 0}, true, 1.f},
        CollisionCase{"EmptyListCostsAStep", kRun, 4, 0, {}, false, 2.5f},
        CollisionCase{"EmptyListAtLastStepFalls", kRun, 1, 0, {}, true, 1.f},
        // fever: the levels do not count and no speed is lost
        CollisionCase{"FeverKnocksOffAnyRow", kLowTop, 2, 0, {9, 9, 9}, false, 2.f},
        CollisionCase{"FeverAtStartSpeedStillFalls", kTopAtStart, 1, 5, {0, 0}, true, 1.f}),
    playertest::CaseName);

TEST_F(PlayerBodyTest, AFallenBodyIgnoresTheNextJointOfTheSameMoment) {
  PlayerBody& body = PlacedBody(kRun, 0, 4);
  const int levelBefore = PlayerProfile::CurrentLevel();
  Record(Hub::LevelComplete, "LevelComplete");
  const std::vector<Enemy*> first = Enemies({5, 5});
  const std::vector<Enemy*> second = Enemies({5, 5});

  // Half of 5 + 5 is above level 0, so this row alone makes the body fall and takes the speed from
  // 3 to 2.5. The second row must change neither the speed nor the level, and must not complete
  // the level twice.
  SignalExt::Fire(body.CollideWithEnemies, AsKnockables(first));
  SignalExt::Fire(body.CollideWithEnemies, AsKnockables(second));

  EXPECT_THAT(events, ElementsAre("LevelComplete"));
  EXPECT_EQ(PlayerProfile::CurrentLevel(), levelBefore + 1);
  EXPECT_FLOAT_EQ(body.Speed(), 2.5f);
}

// ---- speed gates and fever

// The pre-warmer makes bodies before the squad spawner first publishes: until then a body
// holds the squad's own defaults, and no numbers of its own.
TEST_F(PlayerBodyTest, ABodyThatHeardNoTuningHoldsTheSquadsDefaults) {
  // Expected values are read from a default SquadDef and not written as numbers, so the test
  // follows any change to those defaults.
  const SquadDef squad;
  PlayerBody& body = TakeBody(*bodyTemplate);
  body.SetModelLevel(0);

  EXPECT_FLOAT_EQ(body.MaxSpeed(), squad.maxSpeed);
  SignalExt::Fire(body.IncreaseSpeed);
  // No start speed has been heard, so the body counts from 0 and one gate leaves it at exactly one
  // step.
  EXPECT_FLOAT_EQ(body.Speed(), squad.speedStep) << "one step up from a speed never set";
  // Twice as many gates as there are levels, to show that the level stops at the maximum.
  for (int i = 0; i < 2 * squad.maxLevel; ++i) SignalExt::Fire(body.IncreasePower);
  EXPECT_EQ(body.Level(), squad.maxLevel);
}

struct SpeedGateCase {
  std::string name;
  Tuning tuning;
  float speedAfter;
  bool fever;  // started by this gate
  // GoogleTest finds this through argument-dependent lookup and prints the row's name instead of
  // the raw bytes of the struct.
  friend void PrintTo(const SpeedGateCase& c, std::ostream* out) { *out << c.name; }
};

class SpeedGateRuleTest : public PlayerBodyTest,
                          public ::testing::WithParamInterface<SpeedGateCase> {};

TEST_P(SpeedGateRuleTest, AddsOneStepAndReachingTheTopSpeedStartsFever) {
  const SpeedGateCase& c = GetParam();
  PlayerBody& body = PlacedBody(c.tuning);
  RecordSpeedAndFever(body);

  SignalExt::Fire(body.IncreaseSpeed);

  EXPECT_FLOAT_EQ(body.Speed(), c.speedAfter);
  EXPECT_EQ(body.InFever(), c.fever);
  // The log must be empty below the top speed, so a gate there neither toggles fever nor reports a
  // drop in speed.
  EXPECT_EQ(events, c.fever ? std::vector<std::string>{"Fever true"} : std::vector<std::string>{});
}

// 1 + 0.3 = 1.3 stays under 3, while 5.8 + 0.5 = 6.3 passes 6 and starts fever with the overshoot
// kept.
INSTANTIATE_TEST_SUITE_P(
    Table, SpeedGateRuleTest,
    ::testing::Values(
        SpeedGateCase{"BelowTheTopSpeed", {.startSpeed = 1.f, .speedStep = 0.3f, .maxSpeed = 3.f},
                      1.3f, false},
        // Past the top, not held at it.
        SpeedGateCase{"ReachingTheTopSpeed",
                      {.startSpeed = 5.8f, .speedStep = 0.5f, .maxSpeed = 6.f}, 6.3f, true}),
    playertest::CaseName);

// Frames of 0.25 s, so the remaining fever time is exact.
class FeverTest : public PlayerBodyTest {
 protected:
  FeverTest() : PlayerBodyTest(0.25f) {}

  // Frames until the fever's end is published, at most `limit`.
  int FramesUntilFeverEnds(const PlayerBody& body, int limit = 20) {
    // Counting starts at 1 so that the frame in which fever ends is included. If fever outlasts
    // the limit the result is -1, which no caller expects, so the test fails instead of looping
    // on.
    for (int frame = 1; frame <= limit; ++frame) {
      Step(1);
      if (!body.InFever()) return frame;
    }
    return -1;
  }
};

struct FeverCase {
  std::string name;
  float duration;
  int frames;  // frames that run until the fever ends, the ending one included
};

class FeverTimingTest : public FeverTest, public ::testing::WithParamInterface<FeverCase> {};

TEST_P(FeverTimingTest, LastsItsDurationPlusTheFrameThatFindsItUsedUp) {
  PlayerBody& body =
      PlacedBody({.startSpeed = 5.8f, .maxSpeed = 6.f, .feverDuration = GetParam().duration});
  // The default step of 0.5 takes 5.8 past the top of 6, so a single gate is enough to start
  // fever.
  SignalExt::Fire(body.IncreaseSpeed);
  ASSERT_TRUE(body.InFever());

  EXPECT_EQ(FramesUntilFeverEnds(body), GetParam().frames);
}

// With 0.5 s, two frames of 0.25 s use up the time and the third finds nothing left. With 0.6 s,
// 0.1 s remains after two frames, the third uses it up and the fourth ends the fever. A duration
// of zero still lasts until the first frame.
INSTANTIATE_TEST_SUITE_P(Table, FeverTimingTest,
                         ::testing::Values(FeverCase{"Zero", 0.f, 1},
                                           FeverCase{"OneFrame", 0.25f, 2},
                                           FeverCase{"TwoFrames", 0.5f, 3},
                                           FeverCase{"BetweenFrames", 0.6f, 4}),
                         playertest::CaseName);

TEST_F(FeverTest, GateDuringFeverRestartsItWithTheFullDuration) {
  PlayerBody& body = PlacedBody({.startSpeed = 5.8f, .maxSpeed = 6.f, .feverDuration = 0.5f});
  RecordSpeedAndFever(body);
  SignalExt::Fire(body.IncreaseSpeed);
  Step(2);  // 0.5 s used up; the next frame would end it

  SignalExt::Fire(body.IncreaseSpeed);

  EXPECT_FLOAT_EQ(body.Speed(), 6.3f);  // at the top already: nothing added
  // The restart publishes true a second time with no false between, so listeners must cope with
  // repeated starts.
  EXPECT_THAT(events, ElementsAre("Fever true", "Fever true"));
  // Three frames is what a fresh fever of 0.5 s lasts; without the restart it would have ended
  // after one.
  EXPECT_EQ(FramesUntilFeverEnds(body), 3);
}

TEST_F(FeverTest, EndingDropsOneStepAndPublishesTheDropBeforeTheToggle) {
  PlayerBody& body = PlacedBody({.startSpeed = 5.8f, .maxSpeed = 6.f, .feverDuration = 0.5f});
  RecordSpeedAndFever(body);
  SignalExt::Fire(body.IncreaseSpeed);

  ASSERT_EQ(FramesUntilFeverEnds(body), 3);
  // Running on after the end shows that the drop and the toggle are published once and not again
  // in later frames.
  Step(3);  // no longer registered: nothing more happens

  // Fever began at 6.3, so losing one step of 0.5 gives 5.8, and that drop must be heard before
  // "Fever false".
  EXPECT_THAT(events, ElementsAre("Fever true", "DecreaseSpeed 5.8", "Fever false"));
  EXPECT_FLOAT_EQ(body.Speed(), 5.8f);
}

// ---- power and models

TEST_F(PlayerBodyTest, PowerGateRaisesTheLevelAndShowsTheNextModelAfresh) {
  PlayerBody& body = PlacedBody({.maxLevel = 6}, 3);
  Record(body.lvlIncreased, "lvlIncreased");
  CountShowings(body);
  // Model 4 is hidden at level 3. The gate must activate it exactly once, which the comparison
  // with this count checks below.
  const int enablesBefore = Showings(body.PlayerModels()[4]);

  SignalExt::Fire(body.IncreasePower);

  EXPECT_EQ(body.Level(), 4);
  EXPECT_THAT(Shown(body), ElementsAre(4));
  EXPECT_EQ(Showings(body.PlayerModels()[4]), enablesBefore + 1);
  EXPECT_EQ(body.CurrentModelTransform(), &body.PlayerModels()[4]->transform());
  EXPECT_THAT(events, ElementsAre("lvlIncreased"));
}

TEST_F(PlayerBodyTest, PowerGateAtTheMaximumLevelChangesAndPublishesNothing) {
  // The body is placed right at its maximum level, so the gate has no level left to give.
  PlayerBody& body = PlacedBody({.maxLevel = 6}, 6);
  Record(body.lvlIncreased, "lvlIncreased");
  Record(body.levelSet, "levelSet");
  CountShowings(body);
  const int enablesBefore = Showings(body.PlayerModels()[6]);

  SignalExt::Fire(body.IncreasePower);

  EXPECT_EQ(body.Level(), 6);
  // An unchanged count shows that the current model was not switched off and on again either.
  EXPECT_EQ(Showings(body.PlayerModels()[6]), enablesBefore);
  EXPECT_TRUE(events.empty());
}

struct ModelCase {
  std::string name;
  int level;
  // Index of the model expected to be visible, which can differ from the level.
  int shown;
};

class SetModelLevelTest : public PlayerBodyTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(SetModelLevelTest, ShowsTheModelOfTheLevelClampedToTheList) {
  PlayerBody& body = TakeBody(*bodyTemplate);
  Record(body.levelSet, "levelSet");

  body.SetModelLevel(GetParam().level);

  EXPECT_EQ(body.Level(), GetParam().level);  // the level itself is not clamped
  EXPECT_EQ(body.CurrentModel(), GetParam().shown);
  EXPECT_THAT(Shown(body), ElementsAre(GetParam().shown));
  EXPECT_EQ(body.CurrentModelTransform(),
            &body.PlayerModels()[static_cast<std::size_t>(GetParam().shown)]->transform());
  EXPECT_THAT(events, ElementsAre("levelSet " + std::to_string(GetParam().shown)));
}

// The rows rely on ten models, with indices 0 to 9. Levels 10 and 12 both show model 9 and level
// -1 shows model 0, while Level() still returns 10, 12 or -1. The levelSet signal carries the
// clamped index, not the level.
INSTANTIATE_TEST_SUITE_P(Table, SetModelLevelTest,
                         ::testing::Values(ModelCase{"First", 0, 0}, ModelCase{"Inside", 3, 3},
                                           ModelCase{"Last", 9, 9}, ModelCase{"OnePast", 10, 9},
                                           ModelCase{"FarPast", 12, 9},
                                           ModelCase{"NegativeShowsTheFirst", -1, 0}),
                         playertest::CaseName);

TEST_F(PlayerBodyTest, SettingTheSameLevelAgainReactivatesTheShownModel) {
  PlayerBody& body = TakeBody(*bodyTemplate);
  body.SetModelLevel(2);
  CountShowings(body);

  body.SetModelLevel(2);

  // Counting began after the first call, so this one showing belongs to the second: the model is
  // activated anew even though it was already visible.
  EXPECT_EQ(Showings(body.PlayerModels()[2]), 1);
  EXPECT_THAT(Shown(body), ElementsAre(2));
}

// ---- run and pool life

TEST_F(PlayerBodyTest, GameStartedStartsTheRunOnPhysics) {
  PlayerBody& body = PlacedBody(kRun, 1);
  Record(body.Started, "Started");

  // Fired again after the fixture's own start, because the body was taken later and has to hear
  // the signal itself.
  SignalExt::Fire(Hub::GameStarted);

  EXPECT_TRUE(body.IsMoving());
  EXPECT_FALSE(body.BodyRb()->IsKinematic());
  EXPECT_THAT(events, ElementsAre("Started"));
}

TEST_F(PlayerBodyTest, LoadLevelResetsTheBodyAndHandsItBack) {
  const engine::Template& source = *bodyTemplate;
  PlayerBody& body = TakeBody(source);
  body.SetModelLevel(5);
  Publish({.maxLevel = 8});
  SignalExt::Fire(Hub::GameStarted);
  SignalExt::Fire(body.IncreaseSpeed);
  // Turns the shown model a little, so that the check for an unturned one below fails if the reset
  // leaves rotations alone.
  body.CurrentModelTransform()->SetLocalEulerAngles({0.f, 2.5f, 0.f});

  SignalExt::Fire(Hub::LoadLevel);

  EXPECT_FALSE(body.sceneObject().ActiveSelf());
  EXPECT_EQ(body.Level(), 0);
  EXPECT_FLOAT_EQ(body.Speed(), 0.f);
  EXPECT_FALSE(body.IsMoving());
  EXPECT_TRUE(Shown(body).empty());
  // glm::quat takes w first, so (1, 0, 0, 0) is the identity. Every model is checked, not just the
  // one that was turned.
  for (const engine::SceneObject* model : body.PlayerModels())
    EXPECT_EQ(model->transform().Rotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
  EXPECT_FALSE(body.IsCommissioned());
  // One available element in the pool of this template means that the body went back to the pool
  // it came from.
  EXPECT_EQ(PoolingExt::GenericPooler()->PoolFor(source)->AvailableElementsCount(), 1);
  // The maximum level went to 0 with the rest: a power gate now does nothing.
  SignalExt::Fire(body.IncreasePower);
  EXPECT_EQ(body.Level(), 0);
}

TEST_F(PlayerBodyTest, TakenAgainItIsTheSameBodyWithTheLatestColliderEnabled) {
  // A body of its own make, whose root carries a collider of its own besides its models': the
  // game's bodies have none, and the case needs one no model announces as it is shown again.
  const engine::Template& source = BareBodyTemplate(3);
  PlayerBody& body = TakeBody(source);
  engine::Collider* own = body.BodyCollider();
  engine::Collider* announced = body.PlayerModels()[1]->GetComponent<engine::Collider>();
  // Announces model 1's collider by hand, so that it replaces the root's own as the body's
  // collider.
  SignalExt::Fire(body.SetNewCollider, announced);
  // Both colliders are switched off before the return, so whichever is enabled afterwards must
  // have been enabled by taking the body again.
  own->SetEnabled(false);
  announced->SetEnabled(false);
  SignalExt::Fire(Hub::LoadLevel);

  PlayerBody& again = TakeBody(source);

  EXPECT_EQ(&again, &body);
  EXPECT_TRUE(again.sceneObject().ActiveSelf());
  EXPECT_EQ(again.BodyCollider(), announced);
  EXPECT_TRUE(announced->Enabled());
  EXPECT_FALSE(own->Enabled());
}

TEST_F(PlayerBodyTest, AFeverDoesNotOutliveTheBodysReturnToThePool) {
  const engine::Template& source = *bodyTemplate;
  PlayerBody& body = TakeBody(source);
  Publish({.startSpeed = 5.8f, .maxSpeed = 6.f});
  SignalExt::Fire(body.IncreaseSpeed);
  ASSERT_TRUE(body.InFever());
  SignalExt::Fire(Hub::LoadLevel);
  // Two frames of 1/60 s are far less than the default fever of 5 s, so the fever cannot simply
  // have run out: the return to the pool has to end it.
  Step(2);

  PlayerBody& again = TakeBody(source);
  Publish(kRun);
  again.SetModelLevel(9);
  SignalExt::Fire(again.IncreaseSpeed);  // speed 1.5

  EXPECT_FALSE(again.InFever());
  SignalExt::Fire(again.CollideWithEnemies, AsKnockables(Enemies({0, 0})));
  EXPECT_FLOAT_EQ(again.Speed(), 1.f);  // the collision cost a step: no fever protects it
}

TEST_F(PlayerBodyTest, ABodyThatFellCanFallAgainAfterItsReturn) {
  const int levelBefore = PlayerProfile::CurrentLevel();
  PlayerBody& fallen = PlacedBody(kRun, 0, 1);
  // One gate put the speed at 1.5, so even an empty row costs the last step above the start speed
  // and makes the body fall.
  SignalExt::Fire(fallen.CollideWithEnemies, AsKnockables(Enemies({})));
  SignalExt::Fire(Hub::LoadLevel);

  PlayerBody& again = PlacedBody(kRun, 0, 1);
  SignalExt::Fire(again.CollideWithEnemies, AsKnockables(Enemies({})));

  EXPECT_EQ(&again, &fallen);
  // Two raises on the same body object show that its having fallen was cleared on the way through
  // the pool; otherwise the second collision would be ignored.
  EXPECT_EQ(PlayerProfile::CurrentLevel(), levelBefore + 2);
}

// ---- the wiring

// A body is handed its parts when it is made, so one made on an active object wakes complete;
// one without a part names the part it lacks.
TEST_F(PlayerBodyTest, ABodyIsHandedItsPartsAndNamesTheOneItLacks) {
  const PlayerBody& source = TakeBody(*bodyTemplate);
  // The parts are borrowed from a working body, so a failure can only come from the part that a
  // case takes away.
  const PlayerBody::Wiring whole{.playerModels = source.PlayerModels(),
                                 .bodyCollider = source.BodyCollider(),
                                 .bodyRB = source.BodyRb()};
  struct Case {
    std::string named;  // empty: the whole wiring wakes
    void (*drop)(PlayerBody::Wiring&);
  };
  const Case cases[] = {
      {"", [](PlayerBody::Wiring&) {}},
      {"playerModels is empty", [](PlayerBody::Wiring& w) { w.playerModels.clear(); }},
      {"playerModels[1] is not set", [](PlayerBody::Wiring& w) { w.playerModels[1] = nullptr; }},
      {"bodyCollider is not set", [](PlayerBody::Wiring& w) { w.bodyCollider = nullptr; }},
      {"bodyRB is not set", [](PlayerBody::Wiring& w) { w.bodyRB = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    // A fresh copy for each row keeps one case's missing part from carrying over into the next.
    PlayerBody::Wiring wiring = whole;
    c.drop(wiring);
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Partial Body");
    object.AddComponent<engine::DestroyNotifier>();
    // The first row has to succeed while the others have to throw, so one try block handles both
    // outcomes, and each branch checks that it was the right one to reach.
    try {
      const PlayerBody& made = object.AddComponent<PlayerBody>(wiring);
      EXPECT_TRUE(c.named.empty()) << "created without a part";
      EXPECT_EQ(made.BodyCollider(), source.BodyCollider());
    } catch (const std::logic_error& e) {
      // The message must hold the object's name in brackets followed by the missing part, with its
      // index when the gap is inside playerModels.
      EXPECT_NE(std::string(e.what()).find("(Partial Body) " + c.named), std::string::npos)
          << e.what();
      // An empty name would match any message about this object, so this line is what fails if the
      // whole wiring throws.
      EXPECT_FALSE(c.named.empty()) << e.what();
    }
    engine::Scene::Current().Destroy(object);
  }
}

}  // namespace
