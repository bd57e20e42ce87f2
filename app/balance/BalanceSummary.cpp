#include "app/balance/BalanceSummary.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

using Measure = std::function<double(const LevelRecord&)>;

Spread Over(const std::vector<const LevelRecord*>& records, const Measure& measure) {
  std::vector<double> values;
  for (const LevelRecord* record : records) values.push_back(measure(*record));
  return SpreadOf(std::move(values));
}

// A stage the bot never gets through a row of is a wall to it; one it clears as far as it can
// every time asks nothing of it. The content keeps the last row a wall outside fever, so
// breaking every row before it is as far as a run gets. Each verdict says what the runs had
// in common and, after a colon, why that is worth a look.
std::string Verdict(const std::vector<const LevelRecord*>& records) {
  const auto every = [&](bool (*test)(const LevelRecord&)) {
    return std::all_of(records.begin(), records.end(),
                       [&](const LevelRecord* r) { return test(*r); });
  };
  if (every([](const LevelRecord& r) { return r.rowsBroken == 0; }))
    return "no run broke a row: too hard for the bot, its first row stopped every run";
  if (every([](const LevelRecord& r) { return r.rowsBroken >= r.rows; }))
    return "every run broke every row, the wall too: it asks nothing of the player";
  if (every([](const LevelRecord& r) { return r.rowsBroken >= r.rows - 1; }))
    return "every run broke every row before the wall: it asks nothing of the player";
  return {};
}

template <class Summary>
void Fill(Summary& summary, const std::vector<const LevelRecord*>& records) {
  summary.rows = Over(records, [](const LevelRecord& r) { return r.rows; });
  summary.rowsBroken = Over(records, [](const LevelRecord& r) { return r.rowsBroken; });
  summary.rowsShare = Over(records, [](const LevelRecord& r) {
    return r.rows > 0 ? double(r.rowsBroken) / r.rows : 0.0;
  });
  summary.recruited = Over(records, [](const LevelRecord& r) { return r.recruited; });
  summary.feverSeconds = Over(records, [](const LevelRecord& r) { return r.feverSeconds; });
  summary.progress = Over(records, [](const LevelRecord& r) { return r.progress; });
  summary.verdict = Verdict(records);
}

// Every record, level by level, in the seeds' order within a level.
std::map<int, std::vector<const LevelRecord*>> ByLevel(const std::vector<SeedRun>& runs) {
  std::map<int, std::vector<const LevelRecord*>> byLevel;
  for (const SeedRun& run : runs)
    for (const LevelRecord& record : run.levels) byLevel[record.level].push_back(&record);
  return byLevel;
}

}  // namespace

int StrongestIn(const LevelRecord& r) {
  return r.squadIn.empty() ? 0 : *std::max_element(r.squadIn.begin(), r.squadIn.end());
}

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
  return {values.front(), median, values.back()};
}

std::vector<LevelSummary> SummariseLevels(const std::vector<SeedRun>& runs) {
  std::vector<LevelSummary> summaries;
  for (const auto& [level, records] : ByLevel(runs)) {
    LevelSummary& s = summaries.emplace_back();
    s.level = level;
    s.runs = static_cast<int>(records.size());
    for (const LevelRecord* record : records)
      if (std::find(s.stages.begin(), s.stages.end(), record->stage) == s.stages.end())
        s.stages.push_back(record->stage);
    s.strongestIn = Over(records, StrongestIn);
    s.squadIn = Over(records, [](const LevelRecord& r) { return r.squadIn.size(); });
    s.coins = Over(records, [](const LevelRecord& r) { return r.coins; });
    s.seconds = Over(records, [](const LevelRecord& r) { return r.seconds; });
    Fill(s, records);
  }
  return summaries;
}

std::vector<StageSummary> SummariseStages(const std::vector<SeedRun>& runs) {
  // Met level by level, so the stages come in the order the game plays them.
  std::vector<std::pair<std::string, std::vector<const LevelRecord*>>> byStage;
  for (const auto& [level, records] : ByLevel(runs))
    for (const LevelRecord* record : records) {
      auto found = std::find_if(byStage.begin(), byStage.end(),
                                [&](const auto& entry) { return entry.first == record->stage; });
      if (found == byStage.end()) found = byStage.insert(byStage.end(), {record->stage, {}});
      found->second.push_back(record);
    }
  std::vector<StageSummary> summaries;
  for (const auto& [stage, records] : byStage) {
    StageSummary& s = summaries.emplace_back();
    s.stage = stage;
    s.plays = static_cast<int>(records.size());
    Fill(s, records);
  }
  return summaries;
}
