/*
 * Judges a stage by the rules that tie several of its values together: things against the track's
 * size, lists against their order, joints against their row's enemies. CheckStage builds a checker
 * for a single pass, and its constructor finds the front place first, because gates and rows are
 * measured against it. Each problem is reported at its own JSON pointer and the pass goes on, so
 * one pass can name several. The left-to-right order that the last row is checked by is also the
 * one that makes joints for a row without them.
 */
#include "game/content/StageChecks.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "game/content/ContentText.h"
#include "game/content/JsonPointer.h"

namespace {

// A new player's squad is three bodies; every one of them needs a place.
constexpr std::size_t kMinPlaces = 3;

// Indices of the row's enemies from left to right.
std::vector<int> LeftToRight(const std::vector<RowEnemyDef>& enemies) {
  std::vector<int> order(enemies.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices and leaves the enemies in place, because joints refer to positions in the list.
  // Being stable, it keeps enemies with the same x in list order, so the result does not vary.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return enemies[std::size_t(a)].x < enemies[std::size_t(b)].x;
  });
  return order;
}

// Keeps references to the stage and the file, so both must outlive it.
class StageChecker {
 public:
  StageChecker(const StageDef& stage, ContentFile& file) : _stage(stage), _file(file) {
    // Starts from 0, so without places, gates and rows must still lie beyond z = 0.
    for (const PlaceDef& place : stage.lobby.places) _front = std::max(_front, place.z);
  }

  void Run() {
    CheckPlaces();
    for (std::size_t i = 0; i < _stage.gates.size(); ++i) CheckGate(i);
    if (_stage.rows.empty())
      _file.Report("/rows", "a stage needs at least one row to end its runs");
    for (std::size_t i = 0; i < _stage.rows.size(); ++i) CheckRow(i);
    // Needs a last row: with none, its index, size() - 1, would wrap round.
    if (!_stage.rows.empty()) CheckLastRowCloses();
  }

 private:
  float HalfWidth() const { return _stage.track.width * 0.5f; }
  // A track size that did not read is reported and left 0: measuring against it would only
  // repeat that problem for everything on the track.
  bool WidthRead() const { return _stage.track.width > 0.f; }
  bool LengthRead() const { return _stage.track.length > 0.f; }

  void CheckAcross(const std::string& pointer, float x, float halfSize) const {
    // On a track 6 wide the edge is at 3: a gate 2.6 wide at x = 2 reaches 3.3 and is reported, at
    // x = 1.5 it reaches 2.8 and passes. Places and enemies come with a half size of 0 and are
    // measured as points, which also picks the wording.
    if (WidthRead() && std::abs(x) + halfSize > HalfWidth())
      _file.Report(pointer, halfSize > 0.f ? "reaches past the track's edge (the track is " +
                                                 FormatNumber(_stage.track.width) + " wide)"
                                           : "stands off the track (the track is " +
                                                 FormatNumber(_stage.track.width) + " wide)");
  }

  // Gates and rows: on the track and ahead of every place, where the running body meets them.
  void CheckAlong(const std::string& pointer, float z) const {
    // Gives at most one report for each object. With the front place at z = 4, a gate at 4 is
    // reported and one at 4.5 passes. When the length did not read, only the front place is
    // measured against.
    if (LengthRead() && z > _stage.track.length)
      _file.Report(pointer,
                   "lies beyond the track's end at z = " + FormatNumber(_stage.track.length));
    else if (z <= _front)
      _file.Report(pointer, "must lie ahead of every place (the front place is at z = " +
                                FormatNumber(_front) + ")");
  }

  void CheckPlaces() const {
    const auto& places = _stage.lobby.places;
    if (places.size() < kMinPlaces)
      _file.Report("/lobby/places", "needs at least " + std::to_string(kMinPlaces) +
                                        " places: a new player's squad has three bodies");
    for (std::size_t i = 0; i < places.size(); ++i) {
      const std::string pointer = JsonPointer("/lobby/places", i);
      CheckAcross(JsonPointer(pointer, "x"), places[i].x, 0.f);
      // The near end, z = 0, is known without the track's length, so it is tested even when the
      // length did not read.
      if (places[i].z < 0.f || (LengthRead() && places[i].z > _stage.track.length))
        _file.Report(JsonPointer(pointer, "z"), "stands off the track (it runs from z = 0 to " +
                                                    FormatNumber(_stage.track.length) + ")");
    }
  }

  void CheckGate(std::size_t i) const {
    const GateDef& gate = _stage.gates[i];
    const std::string pointer = JsonPointer("/gates", i);
    CheckAcross(JsonPointer(pointer, "x"), gate.x, gate.size.x * 0.5f);
    CheckAlong(JsonPointer(pointer, "z"), gate.z);
    // An equal z passes, so two gates can stand side by side; rows must each stand farther on than
    // the one before.
    if (i > 0 && gate.z < _stage.gates[i - 1].z)
      _file.Report(JsonPointer(pointer, "z"),
                   "gates are listed in the order the body meets "
                   "them; this one stands before gate " +
                       std::to_string(i - 1));
  }

  void CheckRow(std::size_t i) const {
    const RowDef& row = _stage.rows[i];
    const std::string pointer = JsonPointer("/rows", i);
    CheckAlong(JsonPointer(pointer, "z"), row.z);
    if (i > 0 && row.z <= _stage.rows[i - 1].z)
      _file.Report(JsonPointer(pointer, "z"),
                   "rows are listed in the order the body meets "
                   "them; this one must stand after row " +
                       std::to_string(i - 1));
    if (row.enemies.size() < 2)
      _file.Report(JsonPointer(pointer, "enemies"),
                   "a row needs at least two enemies, holding hands");
    for (std::size_t e = 0; e < row.enemies.size(); ++e) {
      // Only the enemy's middle is measured, so its body may overhang the edge.
      CheckAcross(JsonPointer(pointer, "enemies", e, "x"), row.enemies[e].x, 0.f);
      // Named after the first only: a crowd on one spot is a problem per enemy, not per pair.
      for (std::size_t other = 0; other < e; ++other)
        if (row.enemies[other].x == row.enemies[e].x) {
          _file.Report(JsonPointer(pointer, "enemies", e, "x"),
                       "stands on enemy " + std::to_string(other) + "'s spot");
          break;
        }
    }
    CheckJoints(row, pointer);
  }

  // Looks for joints that name a wrong or repeated pair, then for enemies that no joint names.
  // Indices must not be negative here; the range on the joints' field asks for that.
  void CheckJoints(const RowDef& row, const std::string& pointer) const {
    const int count = int(row.enemies.size());
    std::vector<bool> held(row.enemies.size(), false);
    for (std::size_t j = 0; j < row.joints.size(); ++j) {
      const auto [a, b] = row.joints[j];
      const std::string place = JsonPointer(pointer, "joints", j);
      if (a >= count || b >= count) {
        _file.Report(place, "names an enemy the row does not have (it has " +
                                std::to_string(count) + ", from 0)");
        // Going on would index held past its end.
        continue;
      }
      if (a == b) _file.Report(place, "an enemy cannot hold its own hand");
      for (std::size_t other = 0; other < j; ++other) {
        // Hands have no direction here: {0, 1} and {1, 0} are the same pair, though their order
        // decides who turns which way in a knock-off.
        const auto [c, d] = row.joints[other];
        if ((a == c && b == d) || (a == d && b == c)) {
          _file.Report(place, "the same two enemies as joint " + std::to_string(other));
          break;
        }
      }
      // A joint reported above as a repeat or as an enemy's own hand still counts as holding, so
      // the same mistake is not reported again below.
      held[std::size_t(a)] = held[std::size_t(b)] = true;
    }
    // A row without joints is passed over, or each of its enemies would be reported. Once joints
    // are filled in, that is a row of fewer than two enemies, which CheckRow reports.
    for (std::size_t e = 0; e < held.size(); ++e)
      if (!held[e] && !row.joints.empty())
        _file.Report(JsonPointer(pointer, "enemies", e),
                     "holds no joint: it would stand through the row's collapse");
  }

  // The last row must end every run: a body that could pass between two of its enemies, where
  // no joint holds them, would run on for ever.
  void CheckLastRowCloses() const {
    const std::size_t last = _stage.rows.size() - 1;
    const RowDef& row = _stage.rows[last];
    const std::vector<int> order = LeftToRight(row.enemies);
    // Only direct neighbours count. With enemies at x = 2, -1 and 0 the order is 1, 2, 0, so pairs
    // 1-2 and 2-0 each need a joint; one between 1 and 0 closes neither gap. Joints made by
    // NeighbourJoints pass, as they come from the same order.
    for (std::size_t k = 1; k < order.size(); ++k) {
      const int a = order[k - 1], b = order[k];
      const bool joined = std::any_of(
          row.joints.begin(), row.joints.end(),
          [&](const JointPair& j) { return (j[0] == a && j[1] == b) || (j[0] == b && j[1] == a); });
      if (!joined)
        _file.Report(JsonPointer("/rows", last, "joints"),
                     "the last row must close the track: no joint holds neighbours " +
                         std::to_string(a) + " and " + std::to_string(b) +
                         ", and a body could pass between them");
    }
  }

  const StageDef& _stage;
  ContentFile& _file;
  float _front = 0.f;  // z of the place farthest down the track
};

}  // namespace

std::vector<JointPair> NeighbourJoints(const std::vector<RowEnemyDef>& enemies) {
  const std::vector<int> order = LeftToRight(enemies);
  std::vector<JointPair> joints;
  // Enemies at x = 2, -1 and 0 give {1, 2} and {2, 0}. An empty row or a single enemy gives no
  // joints, as k starts at 1.
  for (std::size_t k = 1; k < order.size(); ++k) joints.push_back({order[k - 1], order[k]});
  return joints;
}

void CheckStage(const StageDef& stage, ContentFile& file) { StageChecker(stage, file).Run(); }
