/*
 * Adds currency cheats to the debug panel. The start-up hook builds one instance, keeps a weak
 * reference to it and hands the owning pointer to the panel. The constructor pairs each option
 * name with a handler, and the handlers all end in ChangeSoftCurrency, which updates the profile
 * before it asks for a display refresh.
 */
#include "game/debug/DebugOptions.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/debug/DebugPanel.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/profile/PlayerProfile.h"

namespace {

// The panel owns the instance; a clean start of the panel ends it.
std::weak_ptr<DebugOptions>& CurrentInstance() {
  static std::weak_ptr<DebugOptions> current;
  return current;
}

}  // namespace

// The shared_ptr from lock() is gone once this returns, so the raw pointer keeps nothing alive:
// use it at once rather than store it.
DebugOptions* DebugOptions::Current() { return CurrentInstance().lock().get(); }

void DebugOptions::OnStartup() {
  auto options = std::make_shared<DebugOptions>();
  // Must come before the move below, which leaves `options` empty.
  CurrentInstance() = options;
  engine::DebugPanel::AddOptions(std::move(options));
}

DebugOptions::DebugOptions() {
  // The handlers capture a bare `this`, so none may run after the instance has ended.
  AddOption(AddCurrency, "AddSoftCurrency", [this] { AddSoftCurrency(); });
  AddOption(AddCurrency, "AddTenSoftCurrency", [this] { AddTenSoftCurrency(); });
  AddOption(AddCurrency, "AddHundredSoftCurrency", [this] { AddHundredSoftCurrency(); });
  AddOption(AddCurrency, "AddThousandSoftCurrency", [this] { AddThousandSoftCurrency(); });
  AddOption(RemoveCurrency, "RemoveSoftCurrency", [this] { RemoveSoftCurrency(); });
  AddOption(RemoveCurrency, "RemoveTenSoftCurrency", [this] { RemoveTenSoftCurrency(); });
  AddOption(RemoveCurrency, "RemoveHundredSoftCurrency", [this] { RemoveHundredSoftCurrency(); });
  AddOption(RemoveCurrency, "RemoveThousandSoftCurrency", [this] { RemoveThousandSoftCurrency(); });
}

void DebugOptions::AddSoftCurrency() { ChangeSoftCurrency(1); }
void DebugOptions::AddTenSoftCurrency() { ChangeSoftCurrency(10); }
void DebugOptions::AddHundredSoftCurrency() { ChangeSoftCurrency(100); }
void DebugOptions::AddThousandSoftCurrency() { ChangeSoftCurrency(1000); }
void DebugOptions::RemoveSoftCurrency() { ChangeSoftCurrency(-1); }
void DebugOptions::RemoveTenSoftCurrency() { ChangeSoftCurrency(-10); }
void DebugOptions::RemoveHundredSoftCurrency() { ChangeSoftCurrency(-100); }
void DebugOptions::RemoveThousandSoftCurrency() { ChangeSoftCurrency(-1000); }

void DebugOptions::ChangeSoftCurrency(std::int64_t change) {
  // Balance first, signal second: a display that reads the profile on the signal then finds the
  // new amount.
  PlayerProfile::AddSoftCurrency(change);
  SignalExt::Fire(Hub::ForceRefreshSoftCurrency);
}

void InstallDebugOptions() {
  engine::Application::AddStartupHook(engine::StartupStage::AfterFirstScene, "DebugOptions",
                                      &DebugOptions::OnStartup);
}
