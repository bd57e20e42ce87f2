/*
 * Checks a player record against the limits the game plays by, and against what a save file
 * decodes to. LiveRecord gathers the running profile into a record, RecordProblems looks at a
 * record's values, and SaveProblems compares a save with one. Both checks return their findings as
 * texts, and an empty vector means none. LiveRecord returns a snapshot, so a profile that changes
 * after it was taken no longer matches it.
 */
#include "app/monkey/ProfileChecks.h"

#include <exception>
#include <optional>

#include "game/profile/PlayerData.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/SaveFile.h"

namespace {

// The monkey may not take the game past the bounds it plays with.
void WithinBound(std::vector<std::string>& problems, const SavedBound& bound, std::int64_t value) {
  if (!bound.Holds(value))
    problems.push_back(std::string(bound.field) + " is " + std::to_string(value) + " (" +
                       std::to_string(bound.least) + " to " + std::to_string(bound.most) + ")");
}

}  // namespace

std::vector<std::string> RecordProblems(const PlayerData& record, const ProfileLimits& limits) {
  std::vector<std::string> problems;
  // LiveRecord fills Version from this same constant, so the check can only fail for a record that
  // came from elsewhere.
  if (record.Version != PlayerProfile::AppVersion)
    problems.push_back("Version is " + std::to_string(record.Version) + " (the game's is " +
                       std::to_string(PlayerProfile::AppVersion) + ")");
  namespace bounds = PlayerDataBounds;
  WithinBound(problems, bounds::CurrentLevel, record.CurrentLevel);
  WithinBound(problems, bounds::ProgressLevel, record.ProgressLevel);
  WithinBound(problems, bounds::PreviousLevelPlayed, record.PreviousLevelPlayed);
  WithinBound(problems, bounds::SoftCurrency, record.SoftCurrency);
  WithinBound(problems, bounds::TotalSessionsPlayed, record.TotalSessionsPlayed);
  WithinBound(problems, bounds::RateUsLevels, record.RateUsData.RateUsLevels);
  WithinBound(problems, bounds::RateUsSessionsPlayed, record.RateUsData.RateUsSessionsPlayed);
  WithinBound(problems, bounds::LastCancelTime, record.RateUsData.LastCancelTime);
  // A record with no list passes, while a list that is there must hold at least one body.
  if (!record.Bodies) return problems;
  const std::vector<std::int32_t>& bodies = *record.Bodies;
  if (bodies.empty() || bodies.size() > limits.maxBodies)
    problems.push_back("Bodies holds " + std::to_string(bodies.size()) + " (1 to " +
                       std::to_string(limits.maxBodies) + ")");
  // Both ends are allowed: with maxBodyLevel 4, the levels 0, 4, 5 give one problem, "Bodies[2] is
  // 5 (0 to 4)".
  for (std::size_t i = 0; i < bodies.size(); ++i)
    if (bodies[i] < 0 || bodies[i] > limits.maxBodyLevel)
      problems.push_back("Bodies[" + std::to_string(i) + "] is " + std::to_string(bodies[i]) +
                         " (0 to " + std::to_string(limits.maxBodyLevel) + ")");
  return problems;
}

PlayerData LiveRecord() {
  PlayerData record;
  record.Version = PlayerProfile::AppVersion;
  record.CurrentLevel = PlayerProfile::CurrentLevel();
  record.ProgressLevel = PlayerProfile::ProgressLevel();
  record.PreviousLevelPlayed = PlayerProfile::PreviousLevelPlayed();
  record.SoftCurrency = PlayerProfile::SoftCurrency();
  record.VibroDisabled = PlayerProfile::VibroDisabled();
  record.SoundDisabled = PlayerProfile::SoundDisabled();
  record.RateUsData = PlayerProfile::RateUsData();
  record.TotalSessionsPlayed = PlayerProfile::TotalSessionsPlayed();
  record.Bodies = PlayerProfile::Bodies();
  return record;
}

std::vector<std::string> SaveProblems(const std::filesystem::path& path,
                                      const PlayerData& expected) {
  std::optional<PlayerData> saved;
  try {
    // Reading and decoding share the try, so an exception from either is reported with the same
    // words and its own reason.
    saved = PlayerData::Deserialize(SaveFile::ReadAll(path));
  } catch (const std::exception& e) {
    return {"the save " + path.string() + " does not decode: " + e.what()};
  }
  // This has to come before the comparison, which dereferences the optional.
  if (!saved) return {"the save " + path.string() + " holds no record"};
  if (*saved != expected)
    return {"the save " + path.string() + " does not hold the values the profile has"};
  return {};
}
