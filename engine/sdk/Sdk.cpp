/*
 * Chooses the backend for each of three reporting services: the installed pointer when there is
 * one, otherwise one journal shared by all three. The pointers, the journal and the link
 * subscription sit in a single State, so assigning a fresh State drops them together.
 */
#include "engine/sdk/Sdk.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/EngineServices.h"
#include "engine/core/StaticService.h"

namespace engine {

struct Sdk::State {
  static constexpr ServiceKey kService = kEngineServices.Key("Sdk");
  void Reset() { Sdk::Reset(); }
  std::unique_ptr<JournalSdk> journal;
  PublisherSdk* publisher = nullptr;  // null: the journal
  AttributionSdk* attribution = nullptr;
  GameAnalyticsSdk* gameAnalytics = nullptr;
  Subscription links;
};

Sdk::State& Sdk::S() { return StaticService<State>::Get(); }

// This destroys the journal, so a reference got earlier from Journal, or from a getter that fell
// back to it, must not be kept across a reset.
void Sdk::Reset() { S() = {}; }

JournalSdk& Sdk::Journal() {
  State& s = S();
  if (!s.journal)
    s.journal = std::make_unique<JournalSdk>(JsonLinesJournal::InDataFolder("sdk.jsonl"));
  return *s.journal;
}

void Sdk::JournalLinks() {
  // The handler looks the journal up for each link, so subscribing does not create it.
  S().links = Application::LinkRequested().Subscribe(
      [](const LinkRequest& link) { Journal().LinkRequested(link.url, link.opened); });
}

void Sdk::SyncJournal() {
  if (JournalSdk* journal = S().journal.get()) journal->Sync();
}

PublisherSdk& Sdk::Publisher() {
  PublisherSdk* installed = S().publisher;
  return installed ? *installed : Journal();
}
AttributionSdk& Sdk::Attribution() {
  AttributionSdk* installed = S().attribution;
  return installed ? *installed : Journal();
}
GameAnalyticsSdk& Sdk::GameAnalytics() {
  GameAnalyticsSdk* installed = S().gameAnalytics;
  return installed ? *installed : Journal();
}

void Sdk::SetPublisher(PublisherSdk* backend) { S().publisher = backend; }
void Sdk::SetAttribution(AttributionSdk* backend) { S().attribution = backend; }
void Sdk::SetGameAnalytics(GameAnalyticsSdk* backend) { S().gameAnalytics = backend; }

}  // namespace engine
