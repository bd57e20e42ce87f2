/*
 * Checks a player's record in two ways: each value against its limits, and the save file on disk
 * against the values the running profile holds. LiveRecord gathers those values through
 * PlayerProfile's getters, and its result can go both to RecordProblems and, as the expected
 * record, to SaveProblems. Problems come back as texts instead of exceptions, so a caller can
 * collect them all; an empty list means the check passed.
 */
#include "app/monkey/ProfileChecks.h"

#include <exception>
#include <optional>

#include "game/profile/PlayerProfile.h"
#include "game/profile/SaveFile.h"

namespace {

// T is deduced from both value and least, so the two must have exactly the same type; that is why
// the 64-bit fields pass std::int64_t{0} and not a plain 0.
template <class T>
void AtLeast(std::vector<std::string>& problems, const char* name, T value, T least) {
  if (value < least)
    problems.push_back(std::string(name) + " is " + std::to_string(value) + " (at least " +
                       std::to_string(least) + ")");
}

}  // namespace

std::vector<std::string> RecordProblems(const PlayerData& record, const ProfileLimits& limits) {
  std::vector<std::string> problems;
  if (record.Version != PlayerProfile::AppVersion)
    problems.push_back("Version is " + std::to_string(record.Version) + " (the game's is " +
                       std::to_string(PlayerProfile::AppVersion) + ")");
  AtLeast(problems, "CurrentLevel", record.CurrentLevel, -1);
  AtLeast(problems, "ProgressLevel", record.ProgressLevel, 0);
  AtLeast(problems, "PreviousLevelPlayed", record.PreviousLevelPlayed, -1);
  AtLeast(problems, "SoftCurrency", record.SoftCurrency, std::int64_t{0});
  AtLeast(problems, "TotalSessionsPlayed", record.TotalSessionsPlayed, 0);
  AtLeast(problems, "RateUsLevels", record.RateUsData.RateUsLevels, 0);
  AtLeast(problems, "RateUsSessionsPlayed", record.RateUsData.RateUsSessionsPlayed, 0);
  AtLeast(problems, "LastCancelTime", record.RateUsData.LastCancelTime, std::int64_t{0});
  // A record without a list of bodies is allowed; only a list that is there has to keep the limits
  // below.
  if (!record.Bodies) return problems;
  const std::vector<std::int32_t>& bodies = *record.Bodies;
  if (bodies.empty() || bodies.size() > limits.maxBodies)
    problems.push_back("Bodies holds " + std::to_string(bodies.size()) + " (1 to " +
                       std::to_string(limits.maxBodies) + ")");
  // Runs even when the count was wrong, so one call can report both. With maxBodyLevel 5, levels 0
  // and 5 pass while -1 and 6 are reported with their index.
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
  // Reading and decoding share this block, so an exception from either becomes a problem text.
  try {
    saved = PlayerData::Deserialize(SaveFile::ReadAll(path));
  } catch (const std::exception& e) {
    return {"the save " + path.string() + " does not decode: " + e.what()};
  }
  if (!saved) return {"the save " + path.string() + " holds no record"};
  if (*saved != expected)
    return {"the save " + path.string() + " does not hold the values the profile has"};
  return {};
}
