#pragma once

#include "game/ui/settings/SettingsPanel.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

struct SettingsPanelParts {
  SettingsPanel* panel = nullptr;
  engine::Button* settingsButton = nullptr;  // the gear that opens and closes it
  engine::Button* rateUsButton = nullptr;    // the slot under the toggles
};

// Builds the settings button near the top-left corner of the safe area of `parent` (a canvas or
// a screen's root covering it) and the panel that drops down beneath it, closed, with its
// lifetime token.
SettingsPanelParts BuildSettingsPanel(engine::SceneObject& parent,
                                      const SettingsPanel::OpenHeights& openHeights = {});
