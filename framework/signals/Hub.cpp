/*
 * Defines the game-wide signals and ties their clearing to the framework's service reset. A small
 * service object is made during static initialisation; when it is reset, it calls Hub::Reset,
 * which ends the subscriptions signal by signal.
 */
#include "framework/signals/Hub.h"

#include "engine/core/StaticService.h"
#include "framework/services/FrameworkServices.h"

// These definitions stand above s_hubSignals because statics in one source file are initialised in
// order of definition, so the signals exist before the service does.
Signal<> Hub::Cleanup;
Signal<> Hub::GameStarted;
Signal<LevelData*> Hub::GenerateLevel;
Signal<LevelMetaData> Hub::LevelGenerationCompleted;
Signal<float> Hub::LevelProgressChanged;
Signal<> Hub::LevelComplete;
Signal<> Hub::LevelFailed;
Signal<> Hub::LoadLevel;
Signal<PlayerBody*> Hub::UpdateStrongest;
Signal<float> Hub::UpdateMaxSpeed;
Signal<int> Hub::UpdateMaxLevel;
Signal<float> Hub::UpdateFeverDuration;
Signal<float> Hub::UpdateSpeedStep;
Signal<float> Hub::UpdateStartSpeed;
Signal<std::vector<PlayerBody*>*> Hub::SendSpawnedBodies;
Signal<> Hub::BodiesUpdated;
Signal<> Hub::RequestLobbyTransition;
Signal<> Hub::CoinFlightComplete;
Signal<std::int64_t> Hub::SoftCurrencyChanged;
Signal<bool> Hub::VibroDisabled;
Signal<bool> Hub::SoundDisabled;
Signal<RateUsRequest> Hub::ShowRateUs;
Signal<RateUsTrackData> Hub::TrackRateUs;
Signal<> Hub::ForceRefreshSoftCurrency;

namespace {

// The fold over the comma operator clears the signals from left to right, whatever their payload
// types.
template <class... Signals>
void ClearAll(Signals&... signals) {
  (signals.Clear(), ...);
}

struct HubSignals {
  static constexpr engine::ServiceKey kService = kFrameworkServices.Key("Hub");
  void Reset() { Hub::Reset(); }
};

// The signals are plain statics, used from static initialisation on with no first use to
// hook, so the service is made then.
[[maybe_unused]] const HubSignals& s_hubSignals = engine::StaticService<HubSignals>::Get();

}  // namespace

void Hub::Reset() {
  // The list is kept by hand: a signal added to Hub but not here would keep its subscribers across
  // a reset.
  ClearAll(Cleanup, GameStarted, GenerateLevel, LevelGenerationCompleted, LevelProgressChanged,
           LevelComplete, LevelFailed, LoadLevel, UpdateStrongest, UpdateMaxSpeed, UpdateMaxLevel,
           UpdateFeverDuration, UpdateSpeedStep, UpdateStartSpeed, SendSpawnedBodies, BodiesUpdated,
           RequestLobbyTransition, CoinFlightComplete, SoftCurrencyChanged, VibroDisabled,
           SoundDisabled, ShowRateUs, TrackRateUs, ForceRefreshSoftCurrency);
}
