#pragma once

#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/sdk/JournalSdk.h"
#include "engine/sdk/PublisherSdk.h"

namespace engine {

// The outside analytics services the game reports to. Until another backend is installed each
// one is the journal (JournalSdk) at "<persistent data folder>/Analytics/sdk.jsonl", made at
// the first call so that it takes the data folder of the run. Main thread only.
class Sdk {
 public:
  static PublisherSdk& Publisher();
  static AttributionSdk& Attribution();
  static GameAnalyticsSdk& GameAnalytics();

  // Backends are not owned: each must stay alive while installed; null brings the journal back.
  // A reset brings it back for all three.
  static void SetPublisher(PublisherSdk* backend);
  static void SetAttribution(AttributionSdk* backend);
  static void SetGameAnalytics(GameAnalyticsSdk* backend);

  static JournalSdk& Journal();  // the default backend of all three
  // Syncs the journal to disk when it has been made: at each level's end, whichever
  // publisher is installed.
  static void SyncJournal();

  // Until the next reset, every link the application is asked to open (Application::
  // LinkRequested) becomes a line of the journal, whichever backends are installed: a link
  // is a call to the outside as theirs are. Call it after the host is built.
  static void JournalLinks();

 private:
  struct State;
  static State& S();
  static void Reset();
};

}  // namespace engine
