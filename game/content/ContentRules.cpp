#include "game/content/ContentRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/content/ContentFile.h"
#include "game/content/ContentText.h"
#include "game/content/JsonPointer.h"
#include "game/content/RunLimits.h"

namespace {

// A body must not be anywhere near a row before the row's last model has shown up.
constexpr float kShowUpLead = 0.5f;  // seconds

// The strongest body a squad can hold: merges and power gates stop at maxLevel, but every
// enemy knocked off joins the squad at its own level, and every row but a stage's last can be
// broken (in fever, if not before).
struct BodyReach {
  int level = 0;
  std::string why;
};

// Enemies of a level without a model are reported on their own and count for nothing here.
BodyReach StrongestBody(const ContentParts& parts) {
  BodyReach reach{parts.squad->maxLevel, "maxLevel " + std::to_string(parts.squad->maxLevel)};
  const auto modelled = [&](int level) {
    return !parts.enemyModels || std::size_t(level) < parts.enemyModels->size();
  };
  for (const StageSource& source : parts.stages) {
    if (!source.clean) continue;
    const auto& rows = source.stage.rows;
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
      for (std::size_t e = 0; e < rows[r].enemies.size(); ++e)
        if (rows[r].enemies[e].level > reach.level && modelled(rows[r].enemies[e].level))
          reach = {rows[r].enemies[e].level,
                   "knocked-off enemies join the squad at their own level: " + source.file + " " +
                       JsonPointer("/rows", r, "enemies", e) + " is of level " +
                       std::to_string(rows[r].enemies[e].level)};
  }
  return reach;
}

void CheckCatalogueAgainstStages(const ContentParts& parts, std::vector<ContentProblem>& out) {
  ContentFile file(parts.catalogueFile, out);
  const auto& levels = parts.catalogue->levels;
  const std::size_t stages = parts.stages.size();
  if (levels.size() != stages)
    file.Report("/levels", "lists " + std::to_string(levels.size()) + " levels, but there are " +
                               std::to_string(stages) +
                               " stage files: the catalogue needs one level for each stage");
  for (std::size_t i = 0; i < std::min(levels.size(), stages); ++i)
    if (levels[i].name != parts.stages[i].stage.name)
      file.Report(JsonPointer("/levels", i, "name"),
                  "is \"" + levels[i].name + "\", but stage " + FormatStageNumber(i) + " is " +
                      parts.stages[i].file + ": name each level after its stage");
}

// The stage driver draws stages 1 to n - 2 at random once the ordered ones are played, never a
// tutorial and never the one just played, so it needs two to choose from.
void CheckRandomDraws(const ContentParts& parts, std::vector<ContentProblem>& out) {
  const std::size_t n = parts.stages.size();
  std::size_t drawable = 0;
  for (std::size_t i = 1; i + 1 < n; ++i) drawable += parts.stages[i].stage.isTutorial ? 0 : 1;
  if (drawable >= 2) return;
  const std::string between =
      n >= 3 ? "stages 01 to " + FormatStageNumber(n - 2) : "there is no stage between them";
  ContentFile(parts.stagesFolder, out)
      .Report("",
              "random draws need at least two stages that are not tutorials between the "
              "first and the last (" +
                  between + "); there " +
                  (drawable == 1 ? "is 1" : "are " + std::to_string(drawable)));
}

void CheckEnemyLevels(const ContentParts& parts, const StageSource& source,
                      std::vector<ContentProblem>& out) {
  ContentFile file(source.file, out);
  const std::size_t models = parts.enemyModels->size();
  const auto& rows = source.stage.rows;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t e = 0; e < rows[r].enemies.size(); ++e)
      if (std::size_t(rows[r].enemies[e].level) >= models)
        file.Report(JsonPointer("/rows", r, "enemies", e, "level"),
                    "no enemy model for level " + std::to_string(rows[r].enemies[e].level) +
                        " (models exist for levels 0 to " + std::to_string(models - 1) + ")");
}

class SquadOnStage {
 public:
  SquadOnStage(const SquadDef& squad, const BodyReach& reach, const StageSource& source,
               std::vector<ContentProblem>& out)
      : _reach(reach), _stage(source.stage), _file(source.file, out), _limits(source.stage, squad) {
    _narrowest = _widest = squad.models.front().collider.size.x;
    for (const BodyModelDef& model : squad.models) {
      _narrowest = std::min(_narrowest, model.collider.size.x);
      _widest = std::max(_widest, model.collider.size.x);
    }
  }

  void Run() {
    CheckPlaceSpacing();
    for (std::size_t r = 0; r < _stage.rows.size(); ++r) CheckShowUp(r);
    CheckLastRowHolds();
    CheckLastRowEdges();
    CheckFeverEnds();
  }

 private:
  const RowDef& LastRow() const { return _stage.rows.back(); }
  std::string LastRowPointer() const { return JsonPointer("/rows", _stage.rows.size() - 1); }

  void CheckPlaceSpacing() {
    const auto& places = _stage.lobby.places;
    for (std::size_t i = 0; i < places.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        const float apart = std::hypot(places[i].x - places[j].x, places[i].z - places[j].z);
        if (apart < _widest) {
          _file.Report(JsonPointer("/lobby/places", i),
                       "stands " + FormatMeasured(apart) + " from place " + std::to_string(j) +
                           "; places need " + FormatMeasured(_widest) +
                           " between them, the breadth of the widest body");
          break;  // the first is enough: a crowd is a problem per place, not per pair
        }
      }
  }

  void CheckShowUp(std::size_t r) {
    const RowDef& row = _stage.rows[r];
    if (row.enemies.empty()) return;
    const float shown = float(row.enemies.size() - 1) + kShowUpLead;
    const float arrives = _limits.EarliestTimeAt(row.z);
    if (arrives < shown)
      _file.Report(
          JsonPointer("/rows", r),
          "its last enemy shows up " + FormatNumber(double(row.enemies.size() - 1)) +
              " s after the run starts, and a body can be here after " + FormatMeasured(arrives) +
              " s: move the row past z = " + FormatNumber(std::ceil(_limits.FarthestAt(shown))) +
              " or give it fewer enemies");
  }

  // Outside fever a joint stops a body when half its enemies' levels is above the body's.
  // One problem for the row, named by its weakest joint.
  void CheckLastRowHolds() {
    const RowDef& row = LastRow();
    const JointPair* weakest = nullptr;
    std::int64_t weakestSum = 0;  // levels are checked elsewhere, so any two may be huge
    for (const JointPair& joint : row.joints) {
      const std::int64_t sum = std::int64_t(row.enemies[std::size_t(joint[0])].level) +
                               row.enemies[std::size_t(joint[1])].level;
      if (!weakest || sum < weakestSum) weakest = &joint, weakestSum = sum;
    }
    if (!weakest || float(weakestSum) * 0.5f > float(_reach.level)) return;
    const auto [a, b] = *weakest;
    _file.Report(LastRowPointer(),
                 "the last row must stop every body outside fever, but the joint of enemies " +
                     std::to_string(a) + " and " + std::to_string(b) + " (levels " +
                     std::to_string(row.enemies[std::size_t(a)].level) + " and " +
                     std::to_string(row.enemies[std::size_t(b)].level) +
                     ") gives way to a body of level " + FormatNumber(std::ceil(weakestSum * 0.5)) +
                     ", and bodies reach level " + std::to_string(_reach.level) + " (" +
                     _reach.why + ")");
  }

  // Joints hold only between enemies: beyond the outermost ones the track must be too narrow
  // for any body to pass.
  void CheckLastRowEdges() {
    const RowDef& row = LastRow();
    if (row.enemies.empty()) return;
    auto byX = [](const RowEnemyDef& a, const RowEnemyDef& b) { return a.x < b.x; };
    const auto left = std::min_element(row.enemies.begin(), row.enemies.end(), byX);
    const auto right = std::max_element(row.enemies.begin(), row.enemies.end(), byX);
    const float half = _stage.track.width * 0.5f;
    ReportEdgeGap(std::size_t(left - row.enemies.begin()), left->x + half, "left");
    ReportEdgeGap(std::size_t(right - row.enemies.begin()), half - right->x, "right");
  }
  void ReportEdgeGap(std::size_t enemy, float gap, const char* side) {
    if (gap < _narrowest) return;
    _file.Report(JsonPointer(LastRowPointer(), "enemies", enemy),
                 "leaves " + FormatMeasured(gap) + " to the track's " + side +
                     " edge, room for the narrowest body (" + FormatMeasured(_narrowest) +
                     " across) to pass the last row");
  }

  // A body in fever breaks every row; one still in fever at the last row would never stop.
  void CheckFeverEnds() {
    const float lastZ = LastRow().z;
    const auto& gates = _limits.FeverGates();
    for (auto i = gates.rbegin(); i != gates.rend(); ++i) {
      const GateDef& gate = _stage.gates[*i];
      if (gate.z >= lastZ) continue;
      if (gate.z + _limits.FeverReach() >= lastZ)
        _file.Report(JsonPointer("/gates", *i),
                     "fever started at this speed gate can last to the last row at z = " +
                         FormatNumber(lastZ) + ": fever carries a body up to " +
                         FormatMeasured(_limits.FeverReach()) +
                         " units, so the last row must stand past z = " +
                         FormatNumber(std::ceil(gate.z + _limits.FeverReach())));
      return;  // the farthest such gate decides
    }
  }

  const BodyReach& _reach;
  const StageDef& _stage;
  ContentFile _file;
  RunLimits _limits;
  float _narrowest = 0.f;
  float _widest = 0.f;
};

}  // namespace

void CheckAcrossFiles(const ContentParts& parts, std::vector<ContentProblem>& out) {
  if (parts.catalogue && parts.stagesNumbered) CheckCatalogueAgainstStages(parts, out);
  if (parts.AllStagesClean()) CheckRandomDraws(parts, out);
  // Safe on a stage with other problems: a level is either read or the default, which has a
  // model.
  for (const StageSource& source : parts.stages)
    if (source.read && parts.enemyModels) CheckEnemyLevels(parts, source, out);
  if (!parts.squad) return;

  const BodyReach reach = StrongestBody(parts);
  const std::size_t models = parts.squad->models.size();
  if (models < std::size_t(reach.level) + 1)
    ContentFile(parts.squadFile, out)
        .Report("/models", "has models for levels 0 to " + std::to_string(models - 1) +
                               ", but bodies reach level " + std::to_string(reach.level) + " (" +
                               reach.why + ")");
  for (const StageSource& source : parts.stages)
    if (source.clean) SquadOnStage(*parts.squad, reach, source, out).Run();
}
