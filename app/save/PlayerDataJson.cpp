/*
 * Builds the JSON form of a player's record field by field, in an ordered_json because the default
 * nlohmann type would sort the keys by name.
 */
#include "app/save/PlayerDataJson.h"

nlohmann::ordered_json PlayerDataJson(const std::optional<PlayerData>& record) {
  if (!record) return nullptr;
  const RateUsData& rateUs = record->RateUsData;
  nlohmann::ordered_json json;
  json["Version"] = record->Version;
  json["CurrentLevel"] = record->CurrentLevel;
  json["ProgressLevel"] = record->ProgressLevel;
  json["PreviousLevelPlayed"] = record->PreviousLevelPlayed;
  json["SoftCurrency"] = record->SoftCurrency;
  json["VibroDisabled"] = record->VibroDisabled;
  json["SoundDisabled"] = record->SoundDisabled;
  json["RateUsData"] = {
      {"RateUsDeniedCompletely", rateUs.RateUsDeniedCompletely},
      {"RateUsFirstCancel", rateUs.RateUsFirstCancel},
      {"RateUsSecondCancel", rateUs.RateUsSecondCancel},
      {"RateUsLevels", rateUs.RateUsLevels},
      {"RateUsSessionsPlayed", rateUs.RateUsSessionsPlayed},
      {"LastCancelTime", rateUs.LastCancelTime},
  };
  json["TotalSessionsPlayed"] = record->TotalSessionsPlayed;
  // An empty list becomes [] and a missing one null, so the two stay distinct. The explicit
  // ordered_json gives both branches of the conditional a common type.
  json["Bodies"] = record->Bodies ? nlohmann::ordered_json(*record->Bodies) : nullptr;
  return json;
}
