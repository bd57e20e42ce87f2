#pragma once

#include <cstdint>
#include <string_view>

#include "engine/debug/DebugOptionsContainer.h"

// The currency cheats of the debug options panel. Each changes the balance through the profile,
// as the game does, then asks the wallet displays to show it at once. One instance exists from
// the start-up hook on (Current).
class DebugOptions final : public engine::DebugOptionsContainer {
 public:
  static constexpr std::string_view AddCurrency = "+ Currency";
  static constexpr std::string_view RemoveCurrency = "- Currency";

  // The instance the panel holds; nullptr before OnStartup and after the panel's clean start.
  static DebugOptions* Current();
  // Start-up hook, after the first scene: makes Current and registers it with the panel.
  static void OnStartup();

  DebugOptions();

  void AddSoftCurrency();
  void AddTenSoftCurrency();
  void AddHundredSoftCurrency();
  void AddThousandSoftCurrency();
  void RemoveSoftCurrency();
  void RemoveTenSoftCurrency();
  void RemoveHundredSoftCurrency();
  void RemoveThousandSoftCurrency();

 private:
  // The profile stores a negative result as 0 and publishes the balance it stored.
  static void ChangeSoftCurrency(std::int64_t change);
};

// Adds DebugOptions::OnStartup to the hooks that run after the first scene. Once per host run,
// after the host is built and before it starts.
void InstallDebugOptions();
