#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "game/content/ContentLoader.h"
#include "tests/game/content/ShippedContent.h"

// The shipped stages played as a level designer plays them on paper: the body's collision
// rule, gates and fever, along each stage in the order the body meets things. The check keeps
// every run ending; these tests keep the stages fair and rising.

namespace {

struct RunResult {
  std::size_t rowsBroken = 0;
  bool stoppedByLastRow = false;
  bool feverSeen = false;
  std::vector<int> recruits;  // the levels of the enemies knocked off
};

// One run of a body of `level`, taking every gate but `skipped`. At each row the player
// steers into the joint that recruits the strongest enemies the body can knock off. Speeds
// are floats added up as the body adds them, so the boundary cases fall as they do in play.
RunResult Play(const StageDef& stage, const SquadDef& squad, int level,
               std::optional<std::size_t> skipped = std::nullopt) {
  struct Event {
    float z;
    bool isRow;
    std::size_t index;
  };
  std::vector<Event> events;
  for (std::size_t i = 0; i < stage.gates.size(); ++i)
    events.push_back({stage.gates[i].z, false, i});
  for (std::size_t i = 0; i < stage.rows.size(); ++i) events.push_back({stage.rows[i].z, true, i});
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.z < b.z; });

  RunResult result;
  float z = 0.f;
  for (const PlaceDef& place : stage.lobby.places) z = std::max(z, place.z);
  double seconds = 0.0, feverEnds = 0.0;
  float speed = squad.startSpeed;
  bool inFever = false;
  for (const Event& event : events) {
    if (inFever) {
      const float endZ = z + float(feverEnds - seconds) * 10.f * speed;
      if (endZ < event.z) {
        z = endZ, seconds = feverEnds, inFever = false;
        speed -= squad.speedStep;
      }
    }
    seconds += (event.z - z) / (10.f * speed);
    z = event.z;
    if (!event.isRow) {
      if (skipped == event.index) continue;
      if (stage.gates[event.index].kind == GateKind::Power) {
        if (level < squad.maxLevel) ++level;
        continue;
      }
      if (speed < squad.maxSpeed) speed += squad.speedStep;
      if (speed >= squad.maxSpeed)
        inFever = result.feverSeen = true, feverEnds = seconds + squad.feverModeDuration;
      continue;
    }
    const RowDef& row = stage.rows[event.index];
    const JointPair* best = nullptr;
    auto levels = [&row](const JointPair& j) {
      return std::pair{row.enemies[std::size_t(j[0])].level, row.enemies[std::size_t(j[1])].level};
    };
    for (const JointPair& joint : row.joints) {
      const auto [a, b] = levels(joint);
      if (!inFever && float(a + b) * 0.5f > float(level)) continue;
      if (!best || std::max(a, b) + a + b > std::max(levels(*best).first, levels(*best).second) +
                                                levels(*best).first + levels(*best).second)
        best = &joint;
    }
    if (!inFever) speed -= squad.speedStep;
    if (!best || speed <= squad.startSpeed) {
      result.stoppedByLastRow = event.index + 1 == stage.rows.size();
      return result;
    }
    ++result.rowsBroken;
    result.recruits.push_back(levels(*best).first);
    result.recruits.push_back(levels(*best).second);
  }
  return result;
}

std::size_t RowsBeforeTheLast(const StageDef& stage) { return stage.rows.size() - 1; }

bool Clears(const StageDef& stage, const SquadDef& squad, int level) {
  return Play(stage, squad, level).rowsBroken == RowsBeforeTheLast(stage);
}

// The weakest body that breaks every row but the last, taking every gate.
int LevelNeeded(const StageDef& stage, const SquadDef& squad) {
  for (int level = 0; level <= squad.maxLevel; ++level)
    if (Clears(stage, squad, level)) return level;
  return squad.maxLevel + 1;
}

// The player merges every pair they can, lowest first, then the weakest go when there are more
// bodies than places.
std::vector<int> Merged(std::vector<int> squad, const SquadDef& tuning, std::size_t places) {
  for (bool merged = true; merged;) {
    merged = false;
    std::sort(squad.begin(), squad.end());
    for (std::size_t i = 0; i + 1 < squad.size(); ++i)
      if (squad[i] == squad[i + 1] && squad[i] < tuning.maxLevel) {
        squad[i + 1] += 1;
        squad.erase(squad.begin() + std::ptrdiff_t(i));
        merged = true;
        break;
      }
  }
  std::sort(squad.rbegin(), squad.rend());
  if (squad.size() > places) squad.resize(places);
  return squad;
}

class ContentBalanceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ShippedContent()) << "the shipped content must load"; }

  static const std::vector<StageDef>& Stages() { return ShippedContent().Content().stages; }
  static const SquadDef& Squad() { return ShippedContent().Content().squad; }
};

// A new player's three level-0 bodies, played well from stage to stage: each stage's gates
// make its rows beatable for the squad it has by then, and its last row ends the run.
TEST_F(ContentBalanceTest, AWellPlayedSquadBreaksEveryRowButTheLast) {
  std::vector<int> squad = {0, 0, 0};
  std::size_t feverStages = 0;
  for (const StageDef& stage : Stages()) {
    squad = Merged(squad, Squad(), stage.lobby.places.size());
    const RunResult run = Play(stage, Squad(), squad.front());
    EXPECT_EQ(run.rowsBroken, RowsBeforeTheLast(stage))
        << stage.name << ", level " << squad.front();
    EXPECT_TRUE(run.stoppedByLastRow) << stage.name;
    feverStages += run.feverSeen ? 1 : 0;
    squad.insert(squad.end(), run.recruits.begin(), run.recruits.end());
  }
  EXPECT_GE(feverStages, 3u) << "fever is part of the game's later stages";
}

// For the weakest body that clears a stage, missing any one gate ends the run early: the
// speed gates pay for the rows and the power gates match the enemies.
TEST_F(ContentBalanceTest, EveryGateCountsForTheWeakestBodyThatClearsTheStage) {
  for (const StageDef& stage : Stages()) {
    const int level = LevelNeeded(stage, Squad());
    for (std::size_t gate = 0; gate < stage.gates.size(); ++gate)
      EXPECT_LT(Play(stage, Squad(), level, gate).rowsBroken, RowsBeforeTheLast(stage))
          << stage.name << ": gate " << gate << " is not needed by a body of level " << level;
  }
}

// Missing every gate, the first row ends the run, whatever the body's level.
TEST_F(ContentBalanceTest, NoRowIsBrokenWithoutTheGates) {
  for (const StageDef& stage : Stages()) {
    StageDef bare = stage;
    bare.gates.clear();
    EXPECT_EQ(Play(bare, Squad(), Squad().maxLevel).rowsBroken, 0u) << stage.name;
  }
}

TEST_F(ContentBalanceTest, DifficultyRisesWithTheStageNumber) {
  const auto& stages = Stages();
  for (std::size_t i = 1; i < stages.size(); ++i) {
    EXPECT_GE(LevelNeeded(stages[i], Squad()), LevelNeeded(stages[i - 1], Squad()))
        << stages[i].name << " asks less than " << stages[i - 1].name;
    EXPECT_GE(stages[i].rows.size(), stages[i - 1].rows.size()) << stages[i].name;
  }
  EXPECT_LE(LevelNeeded(stages.back(), Squad()), Squad().maxLevel)
      << "the last stage is cleared by a squad merged up to maxLevel";
}

// A new player's squad, merged, clears the tutorial, the shortest stage. The easier stages
// after it are kept out of the random draws too (a tutorial is never drawn), so that the
// levels after the last stage come from the hardest: stages 1 to n - 2 that are no tutorial.
TEST_F(ContentBalanceTest, TheTutorialComesFirstAndTheDrawsTakeTheHardestStages) {
  const auto& stages = Stages();
  EXPECT_TRUE(stages.front().isTutorial);
  EXPECT_LE(LevelNeeded(stages.front(), Squad()), Merged({0, 0, 0}, Squad(), 3).front());
  for (std::size_t i = 1; i < stages.size(); ++i)
    EXPECT_LT(stages.front().track.length, stages[i].track.length) << stages[i].name;
  std::size_t firstDrawn = 1;
  while (firstDrawn < stages.size() && stages[firstDrawn].isTutorial) ++firstDrawn;
  for (std::size_t i = firstDrawn; i < stages.size(); ++i)
    EXPECT_FALSE(stages[i].isTutorial) << stages[i].name << ": drawn ones follow the kept-out";
  ASSERT_LT(firstDrawn + 3, stages.size()) << "three stages at least to draw from";
  EXPECT_GE(LevelNeeded(stages[firstDrawn], Squad()),
            LevelNeeded(stages[stages.size() / 2], Squad()))
      << "the draws take stages from the second half's difficulty up";
}

// Merging is what carries a squad: one that never merges breaks no row at all, while a merged
// one, played on paper through fifty levels (the draws after the last stage taken in turn),
// still gains a new strongest level every few levels and nearly always has a pair to merge.
TEST_F(ContentBalanceTest, OverFiftyLevelsMergingKeepsTheStrongestRising) {
  const auto& stages = Stages();
  std::vector<int> careless = {0, 0, 0};
  std::size_t carelessRows = 0;
  for (const StageDef& stage : stages) {
    const RunResult run = Play(stage, Squad(), *std::max_element(careless.begin(), careless.end()));
    carelessRows += run.rowsBroken;
    careless.insert(careless.end(), run.recruits.begin(), run.recruits.end());
  }
  EXPECT_EQ(carelessRows, 0u) << "a squad that never merges";

  std::vector<int> squad = {0, 0, 0}, strongest;
  int lobbiesWithAPair = 0;
  std::size_t drawn = stages.size() - 2;
  for (int level = 0; level < 50; ++level) {
    std::size_t index = std::size_t(level);
    if (index >= stages.size()) {  // the next stage that may be drawn, never the one before
      do drawn = drawn + 1 < stages.size() - 1 ? drawn + 1 : 1;
      while (stages[drawn].isTutorial);
      index = drawn;
    }
    const StageDef& stage = stages[index];
    std::vector<int> lobby = squad;
    std::sort(lobby.rbegin(), lobby.rend());
    if (lobby.size() > stage.lobby.places.size()) lobby.resize(stage.lobby.places.size());
    for (std::size_t i = 0; i + 1 < lobby.size(); ++i)
      if (lobby[i] == lobby[i + 1] && lobby[i] < Squad().maxLevel) {
        ++lobbiesWithAPair;
        break;
      }
    squad = Merged(squad, Squad(), stage.lobby.places.size());
    strongest.push_back(squad.front());
    const RunResult run = Play(stage, Squad(), squad.front());
    squad.insert(squad.end(), run.recruits.begin(), run.recruits.end());
  }
  int stretch = 0, longest = 0;
  for (std::size_t i = 1; i < 40; ++i) {
    stretch = strongest[i] > *std::max_element(strongest.begin(), strongest.begin() + i)
                  ? 0
                  : stretch + 1;
    longest = std::max(longest, stretch);
  }
  EXPECT_LT(longest, 10) << "levels in a row without a new strongest body, up to level 40";
  EXPECT_GT(strongest[49], strongest[39]) << "still rising going into level 50";
  EXPECT_LT(strongest[49], Squad().maxLevel + 1);
  EXPECT_GE(lobbiesWithAPair, 40) << "of the fifty lobbies";
}

TEST_F(ContentBalanceTest, RewardsRiseSlowlyFromFifty) {
  const auto& levels = ShippedContent().Content().catalogue.levels;
  EXPECT_EQ(levels.front().completionReward, 50);
  for (std::size_t i = 1; i < levels.size(); ++i) {
    EXPECT_GE(levels[i].completionReward, levels[i - 1].completionReward) << levels[i].name;
    EXPECT_LE(levels[i].completionReward - levels[i - 1].completionReward, 10) << levels[i].name;
  }
}

}  // namespace
