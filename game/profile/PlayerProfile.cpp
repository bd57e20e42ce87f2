#include "game/profile/PlayerProfile.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/FileRefused.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/OwnFolder.h"
#include "engine/core/StaticService.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/profile/SaveFile.h"
#include "game/services/GameServices.h"

struct PlayerProfile::State {
  static constexpr engine::ServiceKey kService = kGameServices.Key("PlayerProfile");
  void Reset() { PlayerProfile::Reset(); }

  std::filesystem::path fullPath;
  std::filesystem::path dirPath;
  bool loadedPreviously = false;
  int lastSavedFrame = -1;
  bool saveWanted = false;  // RequestSave since the latest write
  std::string saveProblem;
  bool anySaveFailed = false;
  std::optional<PlayerData> data;
  std::vector<engine::Subscription> subs;  // focus, pause and the end-of-frame save
};

PlayerProfile::State& PlayerProfile::S() { return engine::StaticService<State>::Get(); }

void PlayerProfile::Reset() {
  State& s = S();
  s.subs.clear();
  s.fullPath.clear();
  s.dirPath.clear();
  s.loadedPreviously = false;
  s.lastSavedFrame = -1;
  s.saveWanted = false;
  s.saveProblem.clear();
  s.anySaveFailed = false;
  s.data.reset();
}

PlayerData& PlayerProfile::Data() {
  State& s = S();
  if (!s.data)
    throw std::logic_error(
        "PlayerProfile:: the record was used before Init loaded it; call "
        "InstallPlayerProfile() before the host starts");
  return *s.data;
}

void InstallPlayerProfile() {
  engine::Application::AddStartupHook(engine::StartupStage::BeforeFirstScene, "PlayerProfile",
                                      &PlayerProfile::Init);
}

// ---- properties ----

int PlayerProfile::CurrentLevel() { return Data().CurrentLevel; }
// The floor is -1, not 0, because -1 has a meaning of its own: -5 is stored as -1, and -1 itself
// is kept.
void PlayerProfile::SetCurrentLevel(int level) { Data().CurrentLevel = std::max(level, -1); }

int PlayerProfile::ProgressLevel() { return Data().ProgressLevel; }
void PlayerProfile::SetProgressLevel(int level) { Data().ProgressLevel = std::max(level, 0); }

int PlayerProfile::PreviousLevelPlayed() { return Data().PreviousLevelPlayed; }
void PlayerProfile::SetPreviousLevelPlayed(int level) { Data().PreviousLevelPlayed = level; }

int PlayerProfile::TotalSessionsPlayed() { return Data().TotalSessionsPlayed; }
void PlayerProfile::SetTotalSessionsPlayed(int sessions) { Data().TotalSessionsPlayed = sessions; }

std::vector<int>& PlayerProfile::Bodies() {
  auto& bodies = Data().Bodies;
  if (!bodies) bodies = PlayerData::NewSquad();
  return *bodies;
}
void PlayerProfile::SetBodies(std::vector<int> bodies) { Data().Bodies = std::move(bodies); }

std::int64_t PlayerProfile::SoftCurrency() { return Data().SoftCurrency; }
void PlayerProfile::SetSoftCurrency(std::int64_t coins) {
  PlayerData& data = Data();
  data.SoftCurrency = std::max<std::int64_t>(coins, 0);
  // Fires on every call, even when the stored amount did not change.
  SignalExt::Fire(Hub::SoftCurrencyChanged, data.SoftCurrency);
}

void PlayerProfile::AddCurrentLevel(int change) {
  SetCurrentLevel(PlayerDataBounds::CurrentLevel.Add(CurrentLevel(), change));
}
void PlayerProfile::AddProgressLevel(int change) {
  SetProgressLevel(PlayerDataBounds::ProgressLevel.Add(ProgressLevel(), change));
}
void PlayerProfile::AddTotalSessionsPlayed(int change) {
  SetTotalSessionsPlayed(PlayerDataBounds::TotalSessionsPlayed.Add(TotalSessionsPlayed(), change));
}
void PlayerProfile::AddSoftCurrency(std::int64_t change) {
  SetSoftCurrency(PlayerDataBounds::SoftCurrency.Add(SoftCurrency(), change));
}

bool PlayerProfile::VibroDisabled() { return Data().VibroDisabled; }
void PlayerProfile::SetVibroDisabled(bool disabled) {
  Data().VibroDisabled = disabled;
  UpdateVibroState();
  SignalExt::Fire(Hub::VibroDisabled, disabled);
}

bool PlayerProfile::SoundDisabled() { return Data().SoundDisabled; }
void PlayerProfile::SetSoundDisabled(bool disabled) {
  Data().SoundDisabled = disabled;
  UpdateAudioState();
  SignalExt::Fire(Hub::SoundDisabled, disabled);
}

::RateUsData PlayerProfile::RateUsData() { return Data().RateUsData; }
void PlayerProfile::SetRateUsData(const ::RateUsData& data) { Data().RateUsData = data; }

// ---- file ----

const std::filesystem::path& PlayerProfile::DirPath() {
  State& s = S();
  if (s.dirPath.empty()) s.dirPath = engine::Application::PersistentDataPath() / DirName;
  return s.dirPath;
}

const std::filesystem::path& PlayerProfile::FullPath() {
  State& s = S();
  if (s.fullPath.empty()) s.fullPath = DirPath() / FileName;
  return s.fullPath;
}

void PlayerProfile::Init() {
  State& s = S();
  LoadData();
  // A record that decodes may still hold what the game cannot play with (an edited save).
  for (const std::string& change : Data().KeepInBounds())
    engine::Log::Warning("PlayerProfile:: " + change);
  PostProcessLoadedData();
  HandleVersioning();
  s.loadedPreviously = true;

  s.subs.clear();  // ending the handles ends the subscriptions
  s.subs.push_back(engine::Application::FocusChanged().Subscribe([](bool hasFocus) {
    if (!hasFocus) SaveData();
  }));
  s.subs.push_back(engine::Application::PauseChanged().Subscribe([](bool paused) {
    if (paused) SaveData();
  }));
  // After the frame's game work; a request from an end-of-frame routine waits for the next.
  s.subs.push_back(engine::FrameLoop::AddHook(engine::FrameSlot::LateSystems, [](float) {
    if (S().saveWanted) Write();
  }));
}

void PlayerProfile::LoadData() {
  State& s = S();
  const std::filesystem::path& path = FullPath();
  s.data.emplace();  // a first run's record, and what a failure leaves
  try {
    if (!engine::OwnFolder::Exists(DirPath())) return;
    RemoveUnfinishedSave();
    std::error_code error;
    const bool present = std::filesystem::exists(std::filesystem::symlink_status(path, error));
    if (error) throw std::filesystem::filesystem_error("cannot look for", path, error);
    if (!present) return;
    std::optional<PlayerData> record = PlayerData::Deserialize(SaveFile::ReadAll(path));
    if (record) s.data = std::move(*record);
  } catch (const engine::FileRefused& e) {
    // Not the game's file: nothing is moved, and every save is refused while it stands there.
    WarnLoadFailed(e);
  } catch (const std::exception& e) {
    WarnLoadFailed(e);
    KeepUnreadableFile();
  }
}

void PlayerProfile::WarnLoadFailed(const std::exception& failure) {
  engine::Log::Warning("PlayerProfile:: Failed to load player data (" +
                       std::string(failure.what()) + "). Using new instance");
}

void PlayerProfile::RemoveUnfinishedSave() {
  // A save killed part way leaves its temporary copy; it is never the save, and left there it
  // could be taken for one.
  try {
    if (SaveFile::RemoveLeftoverTemporary(FullPath()))
      engine::Log::Info("PlayerProfile:: Removed an interrupted save's copy beside " +
                        FullPath().string());
  } catch (const std::exception& e) {
    engine::Log::Warning("PlayerProfile:: Could not remove an interrupted save's copy (" +
                         std::string(e.what()) + ")");
  }
}

void PlayerProfile::KeepUnreadableFile() {
  // The first save would replace the file; its bytes may still be worth recovering by hand.
  try {
    const std::filesystem::path kept = SaveFile::KeepAside(FullPath());
    engine::Log::Warning("PlayerProfile:: Kept the unreadable player data file as " +
                         kept.string());
  } catch (const std::exception& e) {
    engine::Log::Warning("PlayerProfile:: Could not keep the unreadable player data file (" +
                         std::string(e.what()) + "); the next save replaces it");
  }
}

void PlayerProfile::PostProcessLoadedData() {
  UpdateAudioState();
  UpdateVibroState();
}

void PlayerProfile::HandleVersioning() {
  // Members missing from older files already hold new-record values; nothing else migrates.
  PlayerData& data = Data();
  // Changes the record in memory only; the file gets the new version with the next save.
  if (data.Version != AppVersion) data.Version = AppVersion;
}

void PlayerProfile::UpdateAudioState() {
  engine::AudioListener::SetVolume(Data().SoundDisabled ? 0.f : 1.f);
}

void PlayerProfile::UpdateVibroState() { engine::Haptics::SetEnabled(!Data().VibroDisabled); }

bool PlayerProfile::SavedThisFrame() { return engine::Time::FrameCount() == S().lastSavedFrame; }

void PlayerProfile::SaveData() {
  State& s = S();
  if (!s.loadedPreviously || SavedThisFrame()) return;
  Write();
  s.lastSavedFrame = engine::Time::FrameCount();
}

void PlayerProfile::RequestSave() {
  State& s = S();
  if (s.loadedPreviously) s.saveWanted = true;
}

// A requested save does not mark the frame as saved: a focus loss or pause after it (the
// quit at the end of the frame, say) still writes what changed since.
void PlayerProfile::Write() {
  State& s = S();
  s.saveWanted = false;  // whatever was wanted goes with this write, or fails with it
  try {
    engine::OwnFolder::Make(DirPath());
    SaveFile::WriteAtomically(FullPath(), PlayerData::Serialize(s.data));
    if (!s.saveProblem.empty()) engine::Log::Info("PlayerProfile:: Saving works again");
    s.saveProblem.clear();
  } catch (const std::exception& e) {
    const std::string reason = *e.what() ? e.what() : "an unknown failure";
    // Saves come at every level and merge: the same failure again would only flood the log.
    if (s.saveProblem != reason)
      engine::Log::Warning("PlayerProfile:: Failed to save player data: " + reason);
    s.saveProblem = reason;
    s.anySaveFailed = true;
  }
}

const std::string& PlayerProfile::SaveProblem() { return S().saveProblem; }
bool PlayerProfile::AnySaveFailed() { return S().anySaveFailed; }
