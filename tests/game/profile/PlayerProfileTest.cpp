/*
 * Runs the player profile inside a headless host on a scratch data folder and checks how it loads,
 * bounds, publishes and saves its values. A typical test writes a save file or leaves it out,
 * starts the host, changes values through the profile's setters, and then raises a pause, focus
 * loss, quit or frame step to cause a save. The result is read back as raw bytes or a decoded
 * record, and also through engine volume, haptics, hub signals and log lines. A save file must be
 * in place before the host starts, because loading happens there. Two saves by pause or focus loss
 * need a frame step between them, because the second in one frame is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/HeadlessHost.h"
#include "engine/haptics/Haptics.h"
#include "framework/signals/Hub.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/SaveFile.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

// A clean start with a data folder of its own, and a host that runs the profile's start-up.
class PlayerProfileTest : public testsupport::CleanStartTest {
 protected:
  void TearDown() override;

  // A host on the test's data folder with the profile installed; runs the start-up hooks.
  void StartGame();
  // The same host, constructed but not started: the profile has not loaded.
  void CreateHostOnly();

  // The same relative name is used here, in WriteSave and in ReadSave, so the three must change
  // together. MissingDataFolderIsCreatedOnSave checks that the profile itself uses this path.
  std::filesystem::path SavePath() const { return _dataDir.At("Data/PlayerData.dat"); }
  // Must run before StartGame for the load to see the bytes.
  void WriteSave(const Bytes& bytes) const { _dataDir.Write("Data/PlayerData.dat", bytes); }
  Bytes ReadSave() const { return _dataDir.Read("Data/PlayerData.dat"); }
  std::filesystem::path At(const std::string& name) const { return _dataDir.At(name); }

  // Needs StartGame or CreateHostOnly first, since _host is null until one of them has run.
  engine::HeadlessHost& Host() { return *_host; }

 private:
  testsupport::ScratchFolder _dataDir{"knockline-profile"};
  // Declared after _dataDir, so even without TearDown the host would be destroyed while its data
  // folder object still exists.
  std::unique_ptr<engine::HeadlessHost> _host;
};

void PlayerProfileTest::TearDown() {
  // The host goes before the base class tears down. Left to the fixture's destructor, it would
  // still be alive during the base TearDown.
  _host.reset();
  CleanStartTest::TearDown();
}

void PlayerProfileTest::CreateHostOnly() {
  // On a repeated call the new host is constructed first, and the assignment then destroys the old
  // one. Tests that call StartGame twice rely on this replacement to load again from the same
  // folder.
  _host = std::make_unique<engine::HeadlessHost>(engine::HostOptions{.dataDir = _dataDir.Path()});
}

// The order is fixed: the profile registers with an existing host, and only Start runs the hook
// that loads the save. Stopping after the install leaves the profile unloaded, which
// NothingIsWrittenBeforeInit uses.
void PlayerProfileTest::StartGame() {
  CreateHostOnly();
  InstallPlayerProfile();
  _host->Start(nullptr);
}

// Decodes a save for comparison. A failed decode is recorded as a test failure and a default
// record is returned, so the caller's own comparison still runs instead of reading an empty
// optional. ASSERT_TRUE cannot be used here because it needs a function returning void.
PlayerData SavedRecord(const Bytes& bytes) {
  auto record = PlayerData::Deserialize(bytes);
  EXPECT_TRUE(record.has_value());
  return record.value_or(PlayerData());
}

TEST_F(PlayerProfileTest, FirstRunStartsNewWithSoundAndHapticsOnAndSavesThreeBodies) {
  StartGame();
  // Starting without a save must not create one; the first write comes with the pause below.
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_EQ(engine::AudioListener::Volume(), 1.f);
  EXPECT_TRUE(engine::Haptics::Enabled());
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 0);
  // Reading the bodies is what fills in the three zeros, so this line also decides the size of the
  // file written below.
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(0, 0, 0));

  engine::Application::NotifyPause(true);
  // Compares the whole byte image, because a round trip through Serialize and Deserialize would
  // still pass if both changed the layout together. Byte 0 is the member count, 10. The bodies
  // start at byte 55 with a four-byte count of 3, followed by three four-byte zeros: 55 + 4 + 12 =
  // 71.
  Bytes expected(71, 0);
  expected[0] = 10;
  expected[1] = 1;  // Version
  expected[55] = 3;
  EXPECT_EQ(ReadSave(), expected);
  EXPECT_TRUE(LogLines().Of(engine::LogLevel::Warning).empty());
}

// Level -7 is raised to -1 and progress -1 to 0, while the previous level keeps -4 as given: its
// bound of -1 is applied when a file is loaded, not by this setter.
TEST_F(PlayerProfileTest, WritesApplyLowerBounds) {
  StartGame();
  PlayerProfile::SetCurrentLevel(-7);
  PlayerProfile::SetProgressLevel(-1);
  PlayerProfile::SetPreviousLevelPlayed(-4);
  PlayerProfile::SetTotalSessionsPlayed(12);
  EXPECT_EQ(PlayerProfile::CurrentLevel(), -1);
  EXPECT_EQ(PlayerProfile::ProgressLevel(), 0);
  EXPECT_EQ(PlayerProfile::PreviousLevelPlayed(), -4);
  EXPECT_EQ(PlayerProfile::TotalSessionsPlayed(), 12);
  PlayerProfile::SetCurrentLevel(5);
  EXPECT_EQ(PlayerProfile::CurrentLevel(), 5);
}

TEST_F(PlayerProfileTest, SoftCurrencyPublishesTheStoredBalance) {
  StartGame();
  // Captured by reference in the handler, so it is declared before the subscription and outlives
  // it.
  std::vector<std::int64_t> published;
  auto sub = Hub::SoftCurrencyChanged.Subscribe([&](std::int64_t v) { published.push_back(v); });
  // Subscribers get the stored value and not the argument, so -30 arrives as 0. The second 120 is
  // published again, since an unchanged balance is not filtered out.
  PlayerProfile::SetSoftCurrency(-30);
  PlayerProfile::SetSoftCurrency(120);
  PlayerProfile::SetSoftCurrency(120);
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 120);
  EXPECT_THAT(published, ElementsAre(0, 120, 120));
}

TEST_F(PlayerProfileTest, SwitchesReachTheEngineBeforeEveryWriteIsPublished) {
  StartGame();
  // Handlers read the engine at the moment they are called, so the recorded text shows the order
  // of the two effects. If the setter published first, the first entry would be "sound 1 volume 1"
  // instead of "sound 1 volume 0".
  std::vector<std::string> seen;  // what each handler saw of the engine
  auto sound = Hub::SoundDisabled.Subscribe([&](bool v) {
    seen.push_back("sound " + std::to_string(v) + " volume " +
                   std::to_string(static_cast<int>(engine::AudioListener::Volume())));
  });
  auto vibro = Hub::VibroDisabled.Subscribe([&](bool v) {
    seen.push_back("vibro " + std::to_string(v) + " haptics " +
                   std::to_string(engine::Haptics::Enabled()));
  });
  PlayerProfile::SetSoundDisabled(true);
  PlayerProfile::SetSoundDisabled(true);
  PlayerProfile::SetVibroDisabled(true);
  EXPECT_TRUE(PlayerProfile::SoundDisabled());
  EXPECT_TRUE(PlayerProfile::VibroDisabled());
  // A pulse played while vibration is disabled must not reach the recorder, so its total stays at
  // 0.
  engine::Haptics::Play(engine::HapticPulse::Medium);
  EXPECT_EQ(engine::Haptics::Recorder().Total(), 0u);
  PlayerProfile::SetSoundDisabled(false);
  PlayerProfile::SetVibroDisabled(false);
  EXPECT_THAT(seen, ElementsAre("sound 1 volume 0", "sound 1 volume 0", "vibro 1 haptics 0",
                                "sound 0 volume 1", "vibro 0 haptics 1"));
}

TEST_F(PlayerProfileTest, SwitchWritesPublishAlsoWhenTheValueStaysTheSame) {
  StartGame();
  // One row per switch, so both go through the same checks. The signal is held by reference so
  // that the test subscribes to the hub's own signal, and the setter is a plain function pointer
  // because the profile is used without an object.
  struct Switch {
    const char* name;
    Signal<bool>& signal;
    void (*set)(bool);
  };
  for (const Switch& s : {Switch{"sound", Hub::SoundDisabled, &PlayerProfile::SetSoundDisabled},
                          Switch{"vibro", Hub::VibroDisabled, &PlayerProfile::SetVibroDisabled}}) {
    // A fresh list per switch. Four writes, true, true, false, false, must give four entries;
    // dropping repeats would leave only true, false.
    std::vector<bool> published;
    auto sub = s.signal.Subscribe([&](bool v) { published.push_back(v); });
    s.set(true);
    s.set(true);
    s.set(false);
    s.set(false);
    EXPECT_THAT(published, ElementsAre(true, true, false, false)) << s.name;
  }
}

TEST_F(PlayerProfileTest, SavedSwitchesAreAppliedAtStartUp) {
  PlayerData saved;
  saved.Version = 1;
  saved.SoundDisabled = true;
  saved.VibroDisabled = true;
  // No setter is called in this test, so the volume of 0 and the disabled haptics can only come
  // from the load applying the saved switches.
  WriteSave(PlayerData::Serialize(saved));
  StartGame();
  EXPECT_EQ(engine::AudioListener::Volume(), 0.f);
  EXPECT_FALSE(engine::Haptics::Enabled());
}

// A file written by an older version: the first `members` members of `saved`, cut at
// `length` bytes. It loads what it holds, keeps the new values for the rest and is saved
// under the current version as `expected`; the squad appears only once the game reads it.
struct OlderFile {
  // Becomes the test's name suffix as well as its printed form, so it must be unique and hold only
  // characters googletest accepts in a name.
  const char* name;
  PlayerData saved;
  // The cut falls right after the last member held: 55 bytes is everything before the bodies, and
  // 13 is the count byte plus three four-byte members.
  std::size_t length;
  // Written over byte 0, where Serialize has put the current count of 10.
  std::uint8_t members;
  // Says whether the test reads the bodies before saving, and must agree with `expected`: null
  // bodies if not read, three zeros if read.
  bool readsBodies;
  PlayerData expected;
  // Googletest finds this function by argument type and prints the name when a case fails;
  // otherwise it would dump the struct's raw bytes.
  friend void PrintTo(const OlderFile& file, std::ostream* out) { *out << file.name; }
};

// Builds a record from the few members the cases vary. Version and Bodies keep their defaults, as
// in a file from before either was filled in.
PlayerData Record(std::int32_t level, std::int32_t progress, std::int64_t coins,
                  bool soundDisabled = false) {
  PlayerData record;
  record.CurrentLevel = level;
  record.ProgressLevel = progress;
  record.SoftCurrency = coins;
  record.SoundDisabled = soundDisabled;
  return record;
}

// Turns what was loaded into what the next save should hold. The record is taken by value, so a
// case can be built from a temporary; nullopt means the bodies were never read.
PlayerData SavedAsCurrent(PlayerData record, std::optional<std::vector<std::int32_t>> bodies) {
  record.Version = PlayerProfile::AppVersion;
  record.Bodies = std::move(bodies);
  return record;
}

// Adds the parameter to the existing fixture through WithParamInterface. TestWithParam would bring
// in a second ::testing::Test base.
class OlderFileTest : public PlayerProfileTest, public ::testing::WithParamInterface<OlderFile> {};

TEST_P(OlderFileTest, LoadsWhatItHoldsAndIsSavedUnderTheCurrentVersion) {
  const OlderFile& file = GetParam();
  // An older file is imitated in two steps: serialize all ten members, then cut the tail and lower
  // the count in byte 0. Both must match, since the count says how many members the remaining
  // bytes hold.
  Bytes bytes = PlayerData::Serialize(file.saved);
  bytes.resize(file.length);
  bytes[0] = file.members;
  WriteSave(bytes);
  StartGame();

  EXPECT_EQ(PlayerProfile::CurrentLevel(), file.expected.CurrentLevel);
  EXPECT_EQ(PlayerProfile::ProgressLevel(), file.expected.ProgressLevel);
  EXPECT_EQ(PlayerProfile::SoftCurrency(), file.expected.SoftCurrency);
  // In the ThreeMembers case sound was disabled in `saved` but lies beyond the cut, so the new
  // value applies and the volume is 1.
  EXPECT_EQ(engine::AudioListener::Volume(), file.expected.SoundDisabled ? 0.f : 1.f);
  // Guarded because the read itself changes the record: null bodies become three zeros and would
  // then be saved. NineMembers skips it and expects them still null.
  if (file.readsBodies) {
    EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(0, 0, 0));
  }
  engine::Application::NotifyPause(true);
  EXPECT_EQ(SavedRecord(ReadSave()), file.expected);
  EXPECT_TRUE(LogLines().Of(engine::LogLevel::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Versions, OlderFileTest,
    ::testing::Values(
        // Written before Bodies existed, Version 0.
        OlderFile{"NineMembers", Record(7, 0, 42), 55, 9, false,
                  SavedAsCurrent(Record(7, 0, 42), std::nullopt)},
        // Beyond the three members (the currency, the sound switch): not read.
        OlderFile{"ThreeMembers", Record(4, 2, 300, true), 13, 3, true,
                  SavedAsCurrent(Record(4, 2, 0), std::vector<std::int32_t>{0, 0, 0})}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PlayerProfileTest, FocusLossAndPauseInOneFrameWriteOnce) {
  StartGame();
  // The focus loss saves 10 and uses up this frame's save. The 20 set afterwards stays in memory
  // only, so the pause leaves 10 in the file.
  PlayerProfile::SetSoftCurrency(10);
  engine::Application::NotifyFocus(false);
  PlayerProfile::SetSoftCurrency(20);
  engine::Application::NotifyPause(true);  // same frame: refused
  EXPECT_EQ(SavedRecord(ReadSave()).SoftCurrency, 10);

  // Moves on to the next frame, after which a pause may write again and 20 reaches the file.
  Host().Step();
  engine::Application::NotifyPause(true);
  EXPECT_EQ(SavedRecord(ReadSave()).SoftCurrency, 20);
}

TEST_F(PlayerProfileTest, GainingFocusAndResumingDoNotSave) {
  StartGame();
  // Only losing focus and pausing save; the opposite notices, with the flags reversed, must leave
  // the folder without a file. Quitting then writes without any pause before it.
  engine::Application::NotifyFocus(true);
  engine::Application::NotifyPause(false);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  Host().Quit();
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(PlayerProfileTest, NothingIsWrittenBeforeInit) {
  CreateHostOnly();
  InstallPlayerProfile();
  // The profile is installed but not loaded, so an explicit save and a pause must both do nothing,
  // not even create the folder. Otherwise an empty record could replace a real save that had not
  // been read yet.
  PlayerProfile::SaveData();
  engine::Application::NotifyPause(true);
  EXPECT_FALSE(std::filesystem::exists(PlayerProfile::DirPath()));
  // Reading a value before the load throws instead of returning a default that looks like real
  // data.
  EXPECT_THROW(PlayerProfile::SoftCurrency(), std::logic_error);
}

TEST_F(PlayerProfileTest, BodiesChangedInPlaceOrReplacedAreSaved) {
  StartGame();
  // A reference to the profile's own vector, which starts as three zeros. Appending 4 and setting
  // the first element to 2 gives {2, 0, 0, 4}, with no setter called, so the save has to read the
  // vector as it is at that moment.
  std::vector<int>& bodies = PlayerProfile::Bodies();
  bodies.push_back(4);
  bodies[0] = 2;
  engine::Application::NotifyPause(true);
  EXPECT_EQ(SavedRecord(ReadSave()).Bodies, (std::vector<std::int32_t>{2, 0, 0, 4}));

  PlayerProfile::SetBodies({5, 1});
  EXPECT_THAT(PlayerProfile::Bodies(), ElementsAre(5, 1));
  // The pause above has used this frame's save, so a step is needed before the replaced bodies can
  // be written.
  Host().Step();
  engine::Application::NotifyPause(true);
  EXPECT_EQ(SavedRecord(ReadSave()).Bodies, (std::vector<std::int32_t>{5, 1}));
}

TEST_F(PlayerProfileTest, RateUsDataIsReadAndReplacedAsACopy) {
  StartGame();
  // Unlike Bodies, this returns a copy: setting 3 in it leaves the profile at 0 until
  // SetRateUsData. The setter copies too, so the later 9 does not get in.
  RateUsData data = PlayerProfile::RateUsData();
  data.RateUsLevels = 3;
  EXPECT_EQ(PlayerProfile::RateUsData().RateUsLevels, 0);
  PlayerProfile::SetRateUsData(data);
  data.RateUsLevels = 9;
  EXPECT_EQ(PlayerProfile::RateUsData().RateUsLevels, 3);
}

TEST_F(PlayerProfileTest, ValuesTheGameCannotPlayWithAreBroughtIntoBoundsOneWarningEach) {
  PlayerData saved;
  saved.CurrentLevel = 2147483647;
  // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit an int
  // literal. The same goes for the 64-bit minimum below, whose digits fit no signed type.
  saved.ProgressLevel = -2147483647 - 1;
  saved.PreviousLevelPlayed = -7;
  saved.SoftCurrency = 9223372036854775807;
  saved.RateUsData.RateUsLevels = 2147483647;
  saved.RateUsData.RateUsSessionsPlayed = -1;
  saved.RateUsData.LastCancelTime = -9223372036854775807 - 1;
  saved.TotalSessionsPlayed = 2147483647;
  // In bounds, and kept as they are.
  saved.VibroDisabled = true;
  saved.RateUsData.RateUsFirstCancel = true;
  saved.Bodies = std::vector<std::int32_t>{4, 2};
  WriteSave(PlayerData::Serialize(saved));
  StartGame();

  std::vector<std::string> warnings;
  for (const engine::LogEntry& entry : LogLines().Of(engine::LogLevel::Warning))
    warnings.push_back(entry.message);
  // ElementsAre fixes the number of warnings and their order as well as their text: one per
  // corrected member, and none for the members left in bounds.
  EXPECT_THAT(
      warnings,
      ElementsAre(
          "PlayerProfile:: Saved CurrentLevel 2147483647 is above its bound 1000000; using "
          "1000000",
          "PlayerProfile:: Saved ProgressLevel -2147483648 is below its bound 0; using 0",
          "PlayerProfile:: Saved PreviousLevelPlayed -7 is below its bound -1; using -1",
          "PlayerProfile:: Saved SoftCurrency 9223372036854775807 is above its bound "
          "1000000000000000; using 1000000000000000",
          "PlayerProfile:: Saved RateUsData.RateUsLevels 2147483647 is above its bound "
          "1000000000; using 1000000000",
          "PlayerProfile:: Saved RateUsData.RateUsSessionsPlayed -1 is below its bound 0; using 0",
          "PlayerProfile:: Saved RateUsData.LastCancelTime -9223372036854775808 is below its "
          "bound 0; using 0",
          "PlayerProfile:: Saved TotalSessionsPlayed 2147483647 is above its bound 1000000000; "
          "using 1000000000"));

  // Starts from a copy of what was written, so the members not overwritten below are checked to
  // come through unchanged. The save must hold the corrected values: 2147483647 has become
  // 1000000, and -7 has become -1.
  PlayerData expected = saved;
  expected.Version = PlayerProfile::AppVersion;
  expected.CurrentLevel = 1'000'000;
  expected.ProgressLevel = 0;
  expected.PreviousLevelPlayed = -1;
  expected.SoftCurrency = 1'000'000'000'000'000;
  expected.RateUsData.RateUsLevels = 1'000'000'000;
  expected.RateUsData.RateUsSessionsPlayed = 0;
  expected.RateUsData.LastCancelTime = 0;
  expected.TotalSessionsPlayed = 1'000'000'000;
  engine::Application::NotifyPause(true);
  EXPECT_EQ(SavedRecord(ReadSave()), expected);
}

TEST_F(PlayerProfileTest, ValuesAtTheBoundsLoadWithoutWarning) {
  PlayerData saved;
  // The bounds are inclusive. A level of -1 and a balance of exactly 1000000000000000 load as they
  // are, without the warning that one step further would cause.
  saved.CurrentLevel = -1;
  saved.ProgressLevel = 1'000'000;
  saved.SoftCurrency = 1'000'000'000'000'000;
  saved.RateUsData.LastCancelTime = 253'402'300'799;  // 9999-12-31 23:59:59 UTC
  saved.TotalSessionsPlayed = 1'000'000'000;
  const Bytes bytes = PlayerData::Serialize(saved);
  WriteSave(bytes);
  StartGame();
  EXPECT_TRUE(LogLines().Of(engine::LogLevel::Warning).empty());
  EXPECT_EQ(PlayerProfile::SoftCurrency(), saved.SoftCurrency);
  EXPECT_EQ(PlayerProfile::CurrentLevel(), -1);
}

TEST_F(PlayerProfileTest, FileHoldingNoRecordStartsNewWithoutWarning) {
  // A first byte of 255 marks the absence of a record and is not taken as a member count, which
  // would be refused with a warning for exceeding 10.
  WriteSave({255});
  StartGame();
  EXPECT_EQ(PlayerProfile::CurrentLevel(), 0);
  EXPECT_TRUE(LogLines().Of(engine::LogLevel::Warning).empty());
}

TEST_F(PlayerProfileTest, UndecodableFileWarnsStartsNewAndKeepsItsBytes) {
  // The first byte is read as a member count of 11, one more than the 10 known, so decoding is
  // refused. The other bytes are there to be found again unchanged in the kept file.
  const Bytes damaged = {11, 1, 2, 3};
  WriteSave(damaged);
  StartGame();

  const auto warnings = LogLines().Of(engine::LogLevel::Warning);
  // ASSERT stops the test here, because the checks below index into the list.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].message,
            "PlayerProfile:: Failed to load player data (PlayerData member count: expected 10, "
            "found 11 (a file from a later release is refused)). Using new instance");
  const std::filesystem::path kept = SavePath().string() + ".unreadable";
  EXPECT_EQ(warnings[1].message,
            "PlayerProfile:: Kept the unreadable player data file as " + kept.string());
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 0);

  // The unreadable file has been moved away, so this save puts a fresh record at the original
  // path. The kept file is compared only afterwards, to show that saving did not alter it either.
  engine::Application::NotifyPause(true);
  EXPECT_EQ(SavedRecord(ReadSave()), [] {
    PlayerData fresh;
    fresh.Version = 1;
    return fresh;
  }());
  std::ifstream in(kept, std::ios::binary);
  EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), damaged);
}

TEST_F(PlayerProfileTest, SecondUnreadableFileDoesNotOverwriteTheFirst) {
  WriteSave({11});
  StartGame();
  // The first file was moved to the ".unreadable" name, so the save path is free for another one.
  // The second start finds that name taken and uses ".unreadable.2".
  WriteSave({12});
  StartGame();
  EXPECT_TRUE(LogLines().Contains("PlayerData.dat.unreadable.2"));
  EXPECT_TRUE(std::filesystem::exists(SavePath().string() + ".unreadable"));
}

TEST_F(PlayerProfileTest, FailedSaveWarnsKeepsTheOldFileAndRetriesNextFrame) {
  PlayerData saved;
  saved.SoftCurrency = 5;
  WriteSave(PlayerData::Serialize(saved));
  const Bytes before = ReadSave();
  StartGame();
  PlayerProfile::SetSoftCurrency(99);

  // A folder where the temporary file has to go makes the write fail.
  const std::filesystem::path blocker = SavePath().string() + ".tmp";
  // The inner folder makes the blocker non-empty, so a plain std::filesystem::remove could not
  // clear it out of the way.
  std::filesystem::create_directories(blocker / "x");
  engine::Application::NotifyPause(true);
  EXPECT_TRUE(LogLines().Contains("PlayerProfile:: Failed to save player data: " +
                                  blocker.string() + " is a folder, not a regular file"));
  EXPECT_EQ(ReadSave(), before);

  std::filesystem::remove_all(blocker);
  // A failed save uses up its frame as well. The file keeps its old bytes although the blocker is
  // gone, and only the pause after the next step writes 99.
  engine::Application::NotifyPause(true);  // same frame: not retried yet
  EXPECT_EQ(ReadSave(), before);
  Host().Step();
  engine::Application::NotifyPause(true);
  EXPECT_EQ(SavedRecord(ReadSave()).SoftCurrency, 99);
  EXPECT_FALSE(std::filesystem::exists(blocker));
}

// A save requested in a frame is written at the frame's end, once, whatever else saved in it:
// one asked for after a focus loss's save still happens, and the quit after it still writes.
TEST_F(PlayerProfileTest, ARequestedSaveIsWrittenAtTheEndOfItsFrameOnce) {
  StartGame();
  PlayerProfile::SetSoftCurrency(10);
  // Two requests in one frame only mark that a save is due; nothing is written until Step ends the
  // frame.
  PlayerProfile::RequestSave();
  PlayerProfile::RequestSave();
  EXPECT_FALSE(std::filesystem::exists(SavePath())) << "not before the frame ends";
  Host().Step();
  EXPECT_EQ(SavedRecord(ReadSave()).SoftCurrency, 10);

  // With the file deleted, a request that was still pending would bring it back on the next step.
  std::filesystem::remove(SavePath());
  Host().Step();
  EXPECT_FALSE(std::filesystem::exists(SavePath())) << "a request is written once";

  // The focus loss writes 10 at once. The request after the change to 20 must still write at the
  // frame's end, so it is not held to the limit of one save per frame that refuses a second pause.
  engine::Application::NotifyFocus(false);  // this frame's save...
  PlayerProfile::SetSoftCurrency(20);
  PlayerProfile::RequestSave();  // ...came before this change
  Host().Step();
  EXPECT_EQ(SavedRecord(ReadSave()).SoftCurrency, 20);

  PlayerProfile::SetSoftCurrency(30);
  Host().Quit();  // at the frame count of the requested save: written all the same
  EXPECT_EQ(SavedRecord(ReadSave()).SoftCurrency, 30);
}

TEST_F(PlayerProfileTest, ARequestBeforeInitWritesNothing) {
  CreateHostOnly();
  InstallPlayerProfile();
  // Requested before the load, so it is dropped and not held back: the start and the full frame
  // after it still leave no file.
  PlayerProfile::RequestSave();
  Host().Start(nullptr);
  Host().Step();
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

// What the window's notice and the run's exit code read: the failure while it lasts, and that
// there was one after it is over. The same failure again is not logged again.
TEST_F(PlayerProfileTest, TheSaveProblemLastsUntilASaveWorksAndIsLoggedOnceWhileItRepeats) {
  StartGame();
  EXPECT_EQ(PlayerProfile::SaveProblem(), "");
  EXPECT_FALSE(PlayerProfile::AnySaveFailed());

  const std::filesystem::path blocker = SavePath().string() + ".tmp";
  std::filesystem::create_directories(blocker / "x");
  // Three frames request a save and fail for the same reason, yet the warning count stays at 1
  // because only the first failure is logged.
  for (int frame = 0; frame < 3; ++frame) {
    PlayerProfile::RequestSave();
    Host().Step();
  }
  EXPECT_THAT(PlayerProfile::SaveProblem(), ::testing::HasSubstr(blocker.string()));
  EXPECT_TRUE(PlayerProfile::AnySaveFailed());
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Warning), 1u);

  std::filesystem::remove_all(blocker);
  PlayerProfile::RequestSave();
  Host().Step();
  // The two queries part ways here: the current problem is cleared by a save that works, while the
  // record that one failed stays set for the rest of the run.
  EXPECT_EQ(PlayerProfile::SaveProblem(), "");
  EXPECT_TRUE(PlayerProfile::AnySaveFailed());
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_TRUE(LogLines().Contains("PlayerProfile:: Saving works again"));
}

TEST_F(PlayerProfileTest, MissingDataFolderIsCreatedOnSave) {
  StartGame();
  EXPECT_EQ(PlayerProfile::FullPath(), SavePath());
  EXPECT_EQ(PlayerProfile::DirPath(), SavePath().parent_path());
  Host().Quit();
  // The bodies were never read in this test, so they are saved as absent: 55 bytes before them
  // plus four, with no elements. The first-run test reads them and gets 71.
  EXPECT_EQ(ReadSave().size(), 59u);
}

TEST_F(PlayerProfileTest, AnInterruptedSavesCopyIsRemovedAtLoad) {
  PlayerData saved;
  saved.SoftCurrency = 8;
  WriteSave(PlayerData::Serialize(saved));
  const std::filesystem::path leftover = SavePath().string() + ".tmp";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the game starts.
  std::ofstream(leftover, std::ios::binary) << "half a save";
  StartGame();
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 8);
  EXPECT_TRUE(LogLines().Contains("Removed an interrupted save's copy"));
  EXPECT_TRUE(LogLines().Of(engine::LogLevel::Warning).empty());
}

TEST_F(PlayerProfileTest, FileOverTheSizeCapIsRefusedUnreadAndKept) {
  // Zeros after a valid record would decode: only the size can refuse it.
  PlayerData saved;
  saved.SoftCurrency = 8;
  WriteSave(PlayerData::Serialize(saved));
  // Growing the file fills it with zeros, giving 4194305 bytes, one over the cap.
  std::filesystem::resize_file(SavePath(), SaveFile::kReadLimit + 1);
  StartGame();
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 0);
  const auto warnings = LogLines().Of(engine::LogLevel::Warning);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings[0].message, "PlayerProfile:: Failed to load player data (" +
                                     SavePath().string() +
                                     " is larger than 4 MiB (4194304 bytes), far more than a "
                                     "save file holds; refused). Using new instance");
  // The kept file has the full size, so it was moved whole and not cut at the cap.
  EXPECT_EQ(std::filesystem::file_size(SavePath().string() + ".unreadable"),
            SaveFile::kReadLimit + 1);
}

// Something that is not the game's own where its folder or file goes.
struct Intruder {
  const char* name;
  // Either the save file or the Data folder above it, since both are checked before use.
  const char* at;  // under the data folder
  // All rows share one signature; those that create no link ignore `victim`.
  std::function<void(const std::filesystem::path& at, const std::filesystem::path& victim)> put;
  const char* kind;
  const char* expected;
};

TEST_F(PlayerProfileTest, ALinkOrAnythingElseInPlaceOfTheGamesFilesIsRefusedAndNothingIsTouched) {
  const auto link = [](const auto& at, const auto& victim) {
    // The Data folder does not exist at this point, as no save was made and the loop removes it
    // after each round.
    std::filesystem::create_directories(at.parent_path());
    std::filesystem::create_symlink(victim, at);
  };
  const std::vector<Intruder> intruders = {
      {"the save a link to another file", "Data/PlayerData.dat", link, "a symbolic link",
       "a regular file"},
      {"the save a folder", "Data/PlayerData.dat",
       [](const auto& at, const auto&) { std::filesystem::create_directories(at); }, "a folder",
       "a regular file"},
      {"Data a link to another folder", "Data",
       [](const auto& at, const auto& victim) {
         // Links to the victim's folder, so Data/PlayerData.dat would lead to the victim if the
         // link were followed.
         std::filesystem::create_directory_symlink(victim.parent_path(), at);
       },
       "a symbolic link", "a folder"},
      {"Data a file", "Data", [](const auto& at, const auto&) { std::ofstream(at) << "x"; },
       "a regular file", "a folder"},
  };
  for (const Intruder& intruder : intruders) {
    SCOPED_TRACE(intruder.name);
    // A new folder for each round, so the checks for stray files below cannot be misled by an
    // earlier one.
    testsupport::ScratchFolder elsewhere{"knockline-profile-elsewhere"};
    // Undecodable, so that a game following the link would move it aside.
    const std::filesystem::path victim = elsewhere.At("PlayerData.dat");
    elsewhere.Write("PlayerData.dat", {11, 1, 2});
    const std::filesystem::path at = PlayerProfileTest::At(intruder.at);
    intruder.put(at, victim);
    // Drops the messages of the previous round; the exact list compared below must come from this
    // start alone.
    LogLines().Clear();
    StartGame();
    // Put together from the row, for example "<data folder>/Data is a regular file, not a folder;
    // ...". Load, save and SaveProblem must all give this same text.
    const std::string refusal = at.string() + " is " + intruder.kind + ", not " +
                                intruder.expected +
                                "; nothing is read, written or moved through it";
    EXPECT_THAT(LogLines().Of(engine::LogLevel::Warning),
                ElementsAre(Field(&engine::LogEntry::message,
                                  "PlayerProfile:: Failed to load player data (" + refusal +
                                      "). Using new instance")));
    EXPECT_EQ(PlayerProfile::SoftCurrency(), 0);

    // Every save tries, and is refused, again; the same refusal is logged once.
    for (int save = 0; save < 2; ++save) {
      LogLines().Clear();
      // A new frame is needed for the pause to attempt a save at all; without it the second round
      // would pass merely because nothing was tried.
      Host().Step();
      engine::Application::NotifyPause(true);
      if (save == 0)
        EXPECT_THAT(LogLines().Of(engine::LogLevel::Warning),
                    ElementsAre(Field(&engine::LogEntry::message,
                                      "PlayerProfile:: Failed to save player data: " + refusal)));
      else
        EXPECT_THAT(LogLines().Of(engine::LogLevel::Warning), IsEmpty());
      // The reason stays readable in the second round too, although it is no longer logged.
      EXPECT_EQ(PlayerProfile::SaveProblem(), refusal);
    }
    EXPECT_EQ(elsewhere.Read("PlayerData.dat"), (Bytes{11, 1, 2}));
    for (const char* name : {"PlayerData.dat.unreadable", "PlayerData.dat.tmp"})
      EXPECT_FALSE(std::filesystem::exists(elsewhere.At(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".unreadable"));
    // Clears the place for the next row. remove_all deletes a link itself and does not follow it,
    // so the victim's folder is left alone.
    std::filesystem::remove_all(PlayerProfileTest::At("Data"));
  }
}

}  // namespace
