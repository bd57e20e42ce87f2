#include "game/profile/PlayerProfile.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticServices.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/profile/SaveFile.h"

struct PlayerProfile::State {
  State() { engine::RegisterStaticReset(&PlayerProfile::Reset); }

  std::filesystem::path fullPath;
  std::filesystem::path dirPath;
  bool loadedPreviously = false;
  int lastSavedFrame = -1;
  std::optional<PlayerData> data;
  std::vector<engine::Subscription> subs;  // focus and pause
};

PlayerProfile::State& PlayerProfile::S() {
  static State state;
  return state;
}

void PlayerProfile::Reset() {
  State& s = S();
  s.subs.clear();
  s.fullPath.clear();
  s.dirPath.clear();
  s.loadedPreviously = false;
  s.lastSavedFrame = -1;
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
  SignalExt::Fire(Hub::SoftCurrencyChanged, data.SoftCurrency);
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
}

void PlayerProfile::LoadData() {
  State& s = S();
  const std::filesystem::path& path = FullPath();
  RemoveUnfinishedSave();
  std::error_code error;
  const bool present = std::filesystem::exists(path, error);
  if (!present && !error) {
    s.data.emplace();  // first run
    return;
  }
  try {
    if (error) throw std::filesystem::filesystem_error("cannot look for", path, error);
    std::optional<PlayerData> record = PlayerData::Deserialize(SaveFile::ReadAll(path));
    s.data = record ? std::move(*record) : PlayerData();
  } catch (const std::exception& e) {
    engine::Log::Warning("PlayerProfile:: Failed to load player data (" + std::string(e.what()) +
                         "). Using new instance");
    s.data.emplace();
    KeepUnreadableFile();
  }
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
  try {
    std::filesystem::create_directories(DirPath());
    SaveFile::WriteAtomically(FullPath(), PlayerData::Serialize(s.data));
  } catch (const std::exception& e) {
    engine::Log::Warning("PlayerProfile:: Failed to save player data: " + std::string(e.what()));
  }
  s.lastSavedFrame = engine::Time::FrameCount();
}
