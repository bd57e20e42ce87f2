#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "game/obstacles/Joint.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/content/ContentCopy.h"
#include "tests/support/game/GameScenario.h"

namespace {

using ::testing::ElementsAre;

// The first stage rebuilt as a gate course: a power gate, a choice of two speed gates side by
// side, six more speed gates in the middle (seven taken: fever), a row of level-7 enemies in
// fever's reach and, out of it, the last row.
constexpr float kPowerZ = 20.f, kPowerX = -1.2f;
constexpr float kChoiceZ = 32.f, kChoiceX = 1.3f;  // the right one is taken, the left missed
constexpr float kFirstMiddleZ = 40.f, kMiddleGap = 10.f;
constexpr int kMiddleGates = 6;
constexpr float kFeverRowZ = 130.f, kLastRowZ = 280.f;

nlohmann::json Gate(const char* kind, float x, float z, float width = 2.6f) {
  return {{"kind", kind}, {"x", x}, {"z", z}, {"size", {width, 2.6, 0.4}}};
}

nlohmann::json RowOf(int level, float z) {
  nlohmann::json enemies = nlohmann::json::array();
  for (float x : {-2.2f, -0.73f, 0.73f, 2.2f}) enemies.push_back({{"level", level}, {"x", x}});
  return {{"z", z}, {"enemies", enemies}};
}

class RunThroughGatesTest : public GameScenario {
 protected:
  void SetUp() override {
    GameScenario::SetUp();
    course.Edit("stages/00-first-steps.json", [](nlohmann::json& stage) {
      stage["track"]["length"] = kLastRowZ + 20.f;
      nlohmann::json gates = nlohmann::json::array();
      gates.push_back(Gate("Power", kPowerX, kPowerZ));
      gates.push_back(Gate("Speed", -kChoiceX, kChoiceZ, 2.f));
      gates.push_back(Gate("Speed", kChoiceX, kChoiceZ, 2.f));
      for (int i = 0; i < kMiddleGates; ++i)
        gates.push_back(Gate("Speed", 0.f, kFirstMiddleZ + kMiddleGap * float(i)));
      stage["gates"] = gates;
      stage["rows"] = {RowOf(7, kFeverRowZ), RowOf(21, kLastRowZ)};  // above the top level
    });
  }

  engine::SceneObject& GateObject(const std::string& name) const {
    return StageObject({"Gates", name});
  }
  template <class T>
  static T& Effect(const PlayerBody& body, const char* name) {
    return *body.sceneObject().FindChild(name)->GetComponent<T>();
  }
  static std::size_t MediumPulses() {
    return engine::Haptics::Recorder().Count(engine::HapticPulse::Medium);
  }

  ContentCopy course{KNOCKLINE_CONTENT_DIR};
};

TEST_F(RunThroughGatesTest, GatesRaiseLevelAndSpeedAndFeverBreaksARowNoBodyOfItsLevelCould) {
  StartGame({1}, 0, course.Folder());
  PlayerBody& runner = Strongest();
  const SquadDef& tuning = game->Content().squad;
  std::vector<bool> fever;
  runner.ToggledFeverMode.Subscribe([&fever](bool on) { fever.push_back(on); }).AddTo(*runner._ltt);
  PressPlay();
  FingerDown();

  ASSERT_TRUE(SteerUntil(kPowerX, kPowerZ + 1.f));
  EXPECT_EQ(runner.Level(), 2);
  EXPECT_EQ(runner.CurrentModel(), 2) << "it shows its new level";
  EXPECT_EQ(runner.BodyCollider(), runner.PlayerModels()[2]->GetComponent<engine::Collider>());
  EXPECT_FLOAT_EQ(runner.Speed(), tuning.startSpeed);
  EXPECT_FALSE(GateObject("Power Gate 0").ActiveSelf()) << "the gate vanishes";
  EXPECT_EQ(MediumPulses(), 1u);
  EXPECT_TRUE(Effect<engine::ParticleSystem>(runner, "Level-up Effect").IsPlaying());

  ASSERT_TRUE(SteerUntil(kChoiceX, kChoiceZ + 1.f));
  EXPECT_FLOAT_EQ(runner.Speed(), tuning.startSpeed + tuning.speedStep);
  EXPECT_EQ(runner.Level(), 2);
  EXPECT_FALSE(GateObject("Speed Gate 2").ActiveSelf());
  EXPECT_TRUE(GateObject("Speed Gate 1").ActiveSelf()) << "the gate beside it stays";
  EXPECT_EQ(MediumPulses(), 2u);

  // Seven speed gates make 1 + 7 × 0.3 = 3.1, past the top speed of 3: fever on the last.
  const float lastGateZ = kFirstMiddleZ + kMiddleGap * (kMiddleGates - 1);
  ASSERT_TRUE(SteerUntil(0.f, lastGateZ - 1.f));
  EXPECT_THAT(fever, ::testing::IsEmpty());
  ASSERT_TRUE(SteerUntil(0.f, lastGateZ + 1.f));
  EXPECT_TRUE(runner.InFever());
  EXPECT_THAT(fever, ElementsAre(true));
  EXPECT_TRUE(Effect<engine::TrailRenderer>(runner, "Fever Trail").Enabled());
  EXPECT_GT(runner.Speed(), tuning.maxSpeed);
  const float feverSpeed = runner.Speed();

  // Into the middle joint of four level-7 enemies: far above level 2, knocked off in fever.
  ASSERT_TRUE(SteerUntil(0.f, kFeverRowZ + 1.f)) << "fever breaks any row";
  // A gate's level lasts for the run: the saved squad keeps the body's level 1.
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(1, 7, 7));
  EXPECT_FLOAT_EQ(runner.Speed(), feverSpeed) << "and costs no speed in fever";
  for (const char* joint : {"Joint 0-1", "Joint 1-2", "Joint 2-3"})
    EXPECT_FALSE(
        StageObject({"Rows", "Row 0", joint}).GetComponent<Joint>()->ThisJointCollider()->Enabled())
        << joint << ": the whole row let go";

  // Fever ends on its own: one speed step less, before the last row.
  ASSERT_TRUE(RunUntil([&] { return !runner.InFever(); }, tuning.feverModeDuration + 0.5f));
  EXPECT_THAT(fever, ElementsAre(true, false));
  EXPECT_FALSE(Effect<engine::TrailRenderer>(runner, "Fever Trail").Enabled());
  EXPECT_FLOAT_EQ(runner.Speed(), feverSpeed - tuning.speedStep);
  EXPECT_LT(runner.transform().Position().z, kLastRowZ);
}

}  // namespace
