/*
 * Turns signal publications into JSON lines on a stream. Subscribe registers a handler for each
 * signal through Watch; when a signal is published, the handler picks the Value overload for its
 * payload type, and Write adds the frame count and the name. The handlers capture this, so the
 * trace must stay alive at its address, and its stream open, for as long as they are subscribed.
 */
#include "app/trace/HubTrace.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/FloatText.h"
#include "engine/core/Time.h"
#include "framework/signals/Hub.h"
#include "game/levels/LevelData.h"
#include "game/player/PlayerBody.h"

namespace {

using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back as it (0.3, not 0.30000001192092896).
Json Value(float v) { return engine::FloatText(v).Shortened(); }
// The plain types need an overload each: an int converts equally well to float, std::int64_t or
// bool, so without its own the call would be ambiguous.
Json Value(int v) { return v; }
Json Value(std::int64_t v) { return v; }
Json Value(bool v) { return v; }
// A pointer type without an overload would silently convert to bool and be traced as true or
// false.
Json Value(const LevelData* level) { return level ? Json(level->Name()) : Json(nullptr); }
Json Value(const PlayerBody* body) { return body ? Json(body->Level()) : Json(nullptr); }
Json Value(const std::vector<PlayerBody*>* bodies) {
  Json levels = Json::array();
  // A null list gives the same empty array as an empty one; a null body inside a list becomes
  // null.
  if (bodies)
    for (const PlayerBody* body : *bodies) levels.push_back(Value(body));
  return levels;
}
Json Value(const LevelMetaData& meta) {
  return {{"actual", meta.ActualLevelIndex},
          {"visual", meta.VisualLevelIndex},
          {"level", Value(meta.LevelData)}};
}
Json Value(const RateUsRequest& request) {
  return {{"fromSettings", request.IsCalledFromSettings},
          {"toLobby", request.ShouldTransitionToLobby}};
}
Json Value(const RateUsTrackData& data) {
  return {{"reason", data.ShowReason}, {"stars", data.RateResult}};
}

void Write(std::ostream& out, const char* name, Json* value) {
  Json line = {{"frame", engine::Time::FrameCount()}, {"signal", name}};
  // A null pointer leaves the key out, while a payload that is itself null, such as a missing
  // level, writes "value":null.
  if (value) line["value"] = std::move(*value);
  out << line.dump() << '\n';
}

}  // namespace

template <class... Payload>
void HubTrace::Watch(Signal<Payload...>& signal, const char* name) {
  // The handler keeps the name as a pointer, so it must outlive the subscription; string literals
  // do.
  _subscriptions.push_back(signal.Subscribe([this, name](const Payload&... value) {
    // The branch is chosen at compile time because no Value overload takes zero arguments.
    if constexpr (sizeof...(Payload) == 0) {
      Write(_out, name, nullptr);
    } else {
      Json json = Value(value...);
      Write(_out, name, &json);
    }
  }));
}

void HubTrace::Subscribe() {
  // Calling Subscribe twice would otherwise write each publication twice.
  Unsubscribe();
  Watch(Hub::Cleanup, "Cleanup");
  Watch(Hub::GameStarted, "GameStarted");
  Watch(Hub::GenerateLevel, "GenerateLevel");
  Watch(Hub::LevelGenerationCompleted, "LevelGenerationCompleted");
  Watch(Hub::LevelProgressChanged, "LevelProgressChanged");
  Watch(Hub::LevelComplete, "LevelComplete");
  Watch(Hub::LevelFailed, "LevelFailed");
  Watch(Hub::LoadLevel, "LoadLevel");
  Watch(Hub::UpdateStrongest, "UpdateStrongest");
  Watch(Hub::UpdateMaxSpeed, "UpdateMaxSpeed");
  Watch(Hub::UpdateMaxLevel, "UpdateMaxLevel");
  Watch(Hub::UpdateFeverDuration, "UpdateFeverDuration");
  Watch(Hub::UpdateSpeedStep, "UpdateSpeedStep");
  Watch(Hub::UpdateStartSpeed, "UpdateStartSpeed");
  Watch(Hub::SendSpawnedBodies, "SendSpawnedBodies");
  Watch(Hub::BodiesUpdated, "BodiesUpdated");
  Watch(Hub::RequestLobbyTransition, "RequestLobbyTransition");
  Watch(Hub::CoinFlightComplete, "CoinFlightComplete");
  Watch(Hub::SoftCurrencyChanged, "SoftCurrencyChanged");
  Watch(Hub::VibroDisabled, "VibroDisabled");
  Watch(Hub::SoundDisabled, "SoundDisabled");
  Watch(Hub::ShowRateUs, "ShowRateUs");
  Watch(Hub::TrackRateUs, "TrackRateUs");
  Watch(Hub::ForceRefreshSoftCurrency, "ForceRefreshSoftCurrency");
  _subscriptions.push_back(
      engine::Application::LinkRequested().Subscribe([this](const engine::LinkRequest& link) {
        _out << Json{{"frame", engine::Time::FrameCount()}, {"link", link.url}}.dump() << '\n';
      }));
}
