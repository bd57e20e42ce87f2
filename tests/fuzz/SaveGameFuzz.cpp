// Plays the whole game on arbitrary saves: the bytes become the data folder's save, the game is
// composed from the shipped content on the headless host and the bot plays 900 frames (15
// seconds: the first lobby, its merges, the run, the reward paid and counted into the wallet,
// and the next level's load, which the bot reaches some 800 frames in on the first stage).
// Whatever the save holds, the game must load it (or start anew), never meet undefined
// behaviour (the fuzz builds stop at the first), show a lobby with a body to run and keep its
// record within PlayerDataBounds; anything else, an exception that escapes included, is a
// finding.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/bot/AutoplayBot.h"
#include "app/scene/HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/StaticServices.h"
#include "engine/core/Subscription.h"
#include "framework/signals/Hub.h"
#include "game/player/PlayerContainer.h"
#include "game/profile/PlayerProfile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 900;
constexpr std::uint32_t kSeed = 7;

const fs::path& DataFolder() {
  static const fs::path folder = [] {
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::atexit([] { fs::remove_all(DataFolder()); });
    return base / ("knockline-save-game-fuzz-" + std::to_string(::getpid()));
  }();
  return folder;
}

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "save game fuzz finding: %s\n", what.c_str());
  std::abort();
}

void WriteSave(const std::uint8_t* data, std::size_t size) {
  // A save that does not decode is kept aside by the game; each input starts on a clean folder.
  fs::remove_all(DataFolder());
  fs::create_directories(DataFolder() / PlayerProfile::DirName);
  std::ofstream out(DataFolder() / PlayerProfile::DirName / PlayerProfile::FileName,
                    std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void CheckInBounds(const char* field, std::int64_t value, const SavedBound& bound) {
  if (!bound.Holds(value))
    Finding(std::string(field) + " is " + std::to_string(value) + ", outside its bound");
}

void PlayOn() {
  HeadlessGame game({.content = KNOCKLINE_CONTENT_DIR, .dataDir = DataFolder(), .seed = kSeed});
  AutoplayBot bot(game.Scene(), kSeed);
  bool lobbyWithoutBody = false;
  engine::Subscription lobby = Hub::RequestLobbyTransition.Subscribe(
      [&] { lobbyWithoutBody |= game.Scene().playerContainer->SpawnedBodies().empty(); });
  for (int frame = 0; frame < kFrames; ++frame) {
    bot.BeforeFrame();
    game.Step();
  }
  if (lobbyWithoutBody) Finding("a lobby showed no body to run");
  namespace bounds = PlayerDataBounds;
  CheckInBounds("CurrentLevel", PlayerProfile::CurrentLevel(), bounds::CurrentLevel);
  CheckInBounds("SoftCurrency", PlayerProfile::SoftCurrency(), bounds::SoftCurrency);
  CheckInBounds("TotalSessionsPlayed", PlayerProfile::TotalSessionsPlayed(),
                bounds::TotalSessionsPlayed);
  const RateUsData rateUs = PlayerProfile::RateUsData();
  CheckInBounds("RateUsLevels", rateUs.RateUsLevels, bounds::RateUsLevels);
  CheckInBounds("RateUsSessionsPlayed", rateUs.RateUsSessionsPlayed, bounds::RateUsSessionsPlayed);
  if (PlayerProfile::Bodies().empty()) Finding("the squad has no body");
  game.Host().Quit();  // saves, as closing the window does
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every input warns about something; the lines would bury the fuzzer's own.
  engine::Log::SetStandardErrorSink(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteSave(data, size);
  PlayOn();
  engine::ResetStaticServices();
  return 0;
}
