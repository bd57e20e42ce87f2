#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/PlayerData.h"
#include "game/profile/RateUsData.h"

// The one way the game reads and changes the saved player record. The record is loaded once,
// before the first scene, by Init (installed with InstallPlayerProfile); the file is written
// when the application loses focus or is paused (at most once per frame for those two), and
// at the end of a frame in which a save was requested. No property write saves by itself.
// Main thread only. Data/ and the file in it are the game's own: a link, a folder or a device
// in their place is refused with a warning naming it, at load (the record starts new and
// nothing there is moved) and at every save while it stands there.
//
// Reading or writing a property before Init has loaded the record throws std::logic_error.
class PlayerProfile {
 public:
  static constexpr std::string_view DirName = "Data";
  static constexpr std::string_view FileName = "PlayerData.dat";
  static constexpr int AppVersion = 1;

  static int CurrentLevel();
  static void SetCurrentLevel(int level);  // negative values are stored as -1
  static int ProgressLevel();
  static void SetProgressLevel(int level);  // negative values are stored as 0
  static int PreviousLevelPlayed();
  static void SetPreviousLevelPlayed(int level);
  static int TotalSessionsPlayed();
  static void SetTotalSessionsPlayed(int sessions);

  // The record's own list; callers change it in place and the next save stores the change.
  // A record without a list gets three bodies of level 0 on the first read. The reference
  // stays valid until SetBodies.
  static std::vector<int>& Bodies();
  static void SetBodies(std::vector<int> bodies);  // takes the list over, no copy

  static std::int64_t SoftCurrency();
  // Negative values are stored as 0; publishes Hub::SoftCurrencyChanged with the stored value.
  static void SetSoftCurrency(std::int64_t coins);

  // Each adds `change` through the setter above, the sum stopping at the value's bound
  // (PlayerDataBounds in PlayerData.h), so no saved value can overflow.
  static void AddCurrentLevel(int change);
  static void AddProgressLevel(int change);
  static void AddTotalSessionsPlayed(int change);
  static void AddSoftCurrency(std::int64_t change);

  static bool VibroDisabled();
  // Stores the flag, switches haptics to match, then publishes Hub::VibroDisabled.
  static void SetVibroDisabled(bool disabled);
  static bool SoundDisabled();
  // Stores the flag, sets the listener volume to 0 or 1, then publishes Hub::SoundDisabled.
  static void SetSoundDisabled(bool disabled);

  static ::RateUsData RateUsData();                     // a copy
  static void SetRateUsData(const ::RateUsData& data);  // replaces the whole nested record

  // <persistent data folder>/Data and <persistent data folder>/Data/PlayerData.dat, computed
  // on first use and kept.
  static const std::filesystem::path& DirPath();
  static const std::filesystem::path& FullPath();

  // Writes the record unless Init has not finished or a save was already attempted in this
  // frame. A failure is logged as a warning (once while the same reason repeats); the record
  // stays and the next save tries again.
  static void SaveData();

  // Asks for the record to be written at the end of this frame, once however often it is
  // asked: the moments whose loss a crash must not cost (a level's reward, a merge, a setting).
  // A save made earlier in the frame does not count; one made later in it does. Nothing before
  // Init has finished.
  static void RequestSave();

  // Empty while saves work; else why the latest one failed (the failure's message).
  static const std::string& SaveProblem();
  // Whether any save of this run failed, also one that a later save made good.
  static bool AnySaveFailed();

 private:
  friend void InstallPlayerProfile();

  static void Init();
  static void LoadData();
  static void PostProcessLoadedData();
  static void HandleVersioning();
  static void UpdateAudioState();
  static void UpdateVibroState();
  static bool SavedThisFrame();
  static void Write();
  static void RemoveUnfinishedSave();
  static void KeepUnreadableFile();
  static void WarnLoadFailed(const std::exception& failure);
  static PlayerData& Data();

  struct State;
  static State& S();
  static void Reset();
};

// Registers PlayerProfile's Init with the engine's start-up hooks, to run before the first
// scene. Call it once per host run, after the host was created (that clears the hooks) and
// before it starts.
void InstallPlayerProfile();
