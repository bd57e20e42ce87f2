#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/sdk/JsonLinesJournal.h"
#include "engine/sdk/PublisherSdk.h"

namespace engine {

// The three services as a journal: every call becomes one line of the file, with the service,
// the call, its arguments and the engine clock's reading in seconds (the virtual clock
// headless, so two identical runs write identical journals):
//   {"sdk": "publisher", "call": "MissionStarted", "args": {"missionNumber": 3,
//    "parameters": {"missionName": "Level N3"}}, "time": 12.5}
// The attribution developer key is never written: the journal records that one was given and a
// short fingerprint of it (8 hex digits), enough to tell two keys apart. A completed mission
// ends a level: the journal is synced to disk after it (see JsonLinesJournal for the rest).
class JournalSdk final : public PublisherSdk, public AttributionSdk, public GameAnalyticsSdk {
 public:
  explicit JournalSdk(std::filesystem::path file,
                      std::uintmax_t sizeLimit = JsonLinesJournal::kDefaultSizeLimit);

  void SetUp() override;
  void MissionStarted(std::int32_t missionNumber, const SdkParameters& parameters) override;
  void MissionComplete(const SdkParameters* parameters) override;

  void SetDebugMode(bool debug) override;
  void Initialise(std::string_view developerKey, std::string_view applicationId) override;
  void Start() override;

  void Initialise() override;

  // A link the game asked the desktop to open (the store page), and whether it was opened:
  //   {"sdk": "application", "call": "OpenURL", "args": {"url": "market://...",
  //    "opened": false}, "time": 40.2}
  void LinkRequested(std::string_view url, bool opened);

  // Puts what was recorded on disk; false (and a warning) when that failed.
  bool Sync();

  const JsonLinesJournal& Journal() const { return _journal; }

 private:
  void Record(std::string_view sdk, std::string_view call, nlohmann::ordered_json args);

  JsonLinesJournal _journal;
};

// FNV-1a over the text, as 8 lower-case hex digits: a fingerprint that names a secret without
// giving it away.
std::string SecretFingerprint(std::string_view secret);

}  // namespace engine
