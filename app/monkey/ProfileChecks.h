#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "game/profile/PlayerData.h"

// What the record may hold in a game that plays: the limits the profile and the squad keep.
struct ProfileLimits {
  int maxBodyLevel = 0;       // the highest level a body can reach
  std::size_t maxBodies = 0;  // the lobby's places
};

// Each value of the record outside its limits, as "Name is value (limit)"; empty when all fit.
std::vector<std::string> RecordProblems(const PlayerData& record, const ProfileLimits& limits);

// The record the running profile holds, as its next save would write it.
PlayerData LiveRecord();

// Reads and decodes the save at `path` and compares it with `expected`: what is wrong, as one
// text per problem (the file is missing, does not decode, holds no record or other values).
std::vector<std::string> SaveProblems(const std::filesystem::path& path,
                                      const PlayerData& expected);
