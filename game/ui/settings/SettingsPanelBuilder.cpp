/*
 * Builds the settings gear and its drop-down column, then wires them into a SettingsPanel. The
 * gear and the content are siblings under one switched-off object, so hiding the content leaves
 * the gear pressable. The column's background and its three buttons are siblings too, placed from
 * the constants in Layout, which derive from the gear's position and size: moving the gear moves
 * the whole column. The object is switched on only after the panel and the click handlers are in
 * place.
 */
#include "game/ui/settings/SettingsPanelBuilder.h"

#include <glm/glm.hpp>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/ui/look/UiPalette.h"
#include "game/ui/look/UiPlacement.h"
#include "game/ui/screens/ScreenParts.h"
#include "game/ui/settings/DisabledStateBtn.h"
#include "game/ui/settings/SettingsPanel.h"

namespace {

// Layout on the 1080x1920 reference canvas, inside the safe area, everything anchored to its
// top-left corner: the gear under the lobby's level label, then a rounded column beneath it
// holding sound, vibration and the rate-us slot. The open height fits the three buttons:
// 40 + 3 x 150 + 2 x 30 + 60 = 610.
struct Layout {
  static constexpr glm::vec2 kCorner{0.f, 1.f};
  static constexpr glm::vec2 kMargin{40.f, -190.f};  // the gear's top-left corner
  static constexpr glm::vec2 kGearSize{150.f};
  // -190 - 150 - 20 = -360. Offsets are taken from the top-left corner with y pointing up, so
  // further down is more negative.
  static constexpr float kColumnTop = kMargin.y - kGearSize.y - 20.f;
  static constexpr float kColumnWidth = 180.f;
  // 40 + 150 / 2 = 115, the gear's own centre, so the 180-wide column spans x 25 to 205.
  static constexpr float kColumnCentreX = kMargin.x + kGearSize.x / 2.f;
  static constexpr glm::vec2 kButtonSize{150.f};
  // -360 - 40 - 75 = -475: a centre, not an edge, with 40 units of padding above the button.
  static constexpr float kFirstButtonY = kColumnTop - 40.f - kButtonSize.y / 2.f;
  static constexpr float kButtonPitch = kButtonSize.y + 30.f;
  static constexpr float kIconInset = 28.f;
  static constexpr glm::vec4 kPlate{1.f, 1.f, 1.f, 0.95f};
  static constexpr glm::vec4 kIconOn{0.22f, 0.62f, 0.98f, 1.f};
  static constexpr glm::vec4 kIconOff{0.55f, 0.57f, 0.62f, 1.f};
  static constexpr glm::vec4 kOffShade{0.f, 0.f, 0.f, 0.25f};
};

// Slot centres step down by the pitch of 180, so slots 0, 1 and 2 sit at y -475, -655 and -835.
// The last button ends at -910, which leaves 60 units above the bottom of a 610-high column at
// -970.
UiPlacement ColumnSlot(int index) {
  return UiPlacement::At(Layout::kCorner,
                         {Layout::kColumnCentreX,
                          Layout::kFirstButtonY - Layout::kButtonPitch * static_cast<float>(index)},
                         Layout::kButtonSize);
}

// A white plate taking clicks, centred on its column slot.
engine::Button& MakePlateButton(engine::SceneObject& parent, std::string name, int slot) {
  engine::UiRect& rect = UiBuilder::CreateRect(parent, std::move(name), ColumnSlot(slot));
  // UiPlacement::At pins the pivot to the anchor corner; the slots are placed by their centre.
  rect.SetPivot(glm::vec2(0.5f));
  UiBuilder::AddImage(rect.sceneObject(), engine::ImageShape::RoundedRect, Layout::kPlate, true);
  return rect.sceneObject().AddComponent<engine::Button>();
}

// The plate stays in both states and takes the press. The off look is an object holding a shade
// over the plate and a grey icon, so one switch shows or hides both; the on look is a single
// image, which is enabled or disabled instead.
DisabledStateBtn& MakeToggle(engine::SceneObject& parent, std::string name, engine::ImageShape icon,
                             int slot) {
  engine::Button& button = MakePlateButton(parent, std::move(name), slot);
  engine::SceneObject& object = button.sceneObject();
  engine::UiRect& on = UiBuilder::CreateRect(object, "On", UiPlacement::Fill(Layout::kIconInset));
  engine::Image& onImage = UiBuilder::AddImage(on.sceneObject(), icon, Layout::kIconOn);
  engine::UiRect& off = UiBuilder::CreateRect(object, "Off", UiPlacement::Fill());
  UiBuilder::AddImage(off.sceneObject(), engine::ImageShape::RoundedRect, Layout::kOffShade);
  engine::UiRect& offIcon =
      UiBuilder::CreateRect(off.sceneObject(), "Icon", UiPlacement::Fill(Layout::kIconInset));
  UiBuilder::AddImage(offIcon.sceneObject(), icon, Layout::kIconOff);

  return object.AddComponent<DisabledStateBtn>(DisabledStateBtn::Wiring{
      .offState = &off.sceneObject(), .onState = &onImage, .button = &button});
}

}  // namespace

SettingsPanelParts BuildSettingsPanel(engine::SceneObject& parent,
                                      const SettingsPanel::OpenHeights& openHeights) {
  engine::SceneObject& safe = ScreenParts::SafeAreaUnder(parent);
  engine::SceneObject& top =
      UiBuilder::CreateRect(safe, "Settings", UiPlacement::Fill()).sceneObject();
  // Built switched off, so the panel is created with every reference in place.
  top.SetActive(false);
  // Serves as the lifetime token for the panel, whose _ltt stays unset, and for the rate-us
  // subscription below, so it has to exist before either.
  top.AddComponent<engine::DestroyNotifier>();

  // Anchors and pivot all sit on the same corner, so kMargin places the gear's top-left corner
  // rather than its centre.
  engine::UiRect& gear = UiBuilder::CreateRect(
      top, "Settings Button",
      {Layout::kCorner, Layout::kCorner, Layout::kCorner, Layout::kMargin, Layout::kGearSize});
  UiBuilder::AddImage(gear.sceneObject(), engine::ImageShape::Gear, UiPalette::kText, true);
  engine::Button& settingsButton = gear.sceneObject().AddComponent<engine::Button>();

  engine::UiRect& content = UiBuilder::CreateRect(top, "Panel", UiPlacement::Fill());
  engine::SceneObject& root = content.sceneObject();
  root.SetActive(false);
  // The pivot is the middle of the top edge, so a growing height extends the column downward while
  // its top stays at -360. It starts at height 0, and the panel animates it from there.
  engine::UiRect& background = UiBuilder::CreateRect(root, "Background",
                                                     {Layout::kCorner,
                                                      Layout::kCorner,
                                                      glm::vec2(0.5f, 1.f),
                                                      {Layout::kColumnCentreX, Layout::kColumnTop},
                                                      {Layout::kColumnWidth, 0.f}});
  // A pointer target, so presses in the gaps between the buttons do not reach what lies below the
  // column.
  UiBuilder::AddImage(background.sceneObject(), engine::ImageShape::RoundedRect, UiPalette::kPanel,
                      true);
  // Made after the background so that they draw over it, and not as its children, so its changing
  // height does not move them.
  DisabledStateBtn& sound = MakeToggle(root, "Sound", engine::ImageShape::Sound, 0);
  DisabledStateBtn& vibro = MakeToggle(root, "Vibration", engine::ImageShape::Vibration, 1);
  engine::Button& rateUs = MakePlateButton(root, "Rate Us Button", 2);
  engine::UiRect& star =
      UiBuilder::CreateRect(rateUs.sceneObject(), "Star", UiPlacement::Fill(Layout::kIconInset));
  UiBuilder::AddImage(star.sceneObject(), engine::ImageShape::Star, UiPalette::kCoin);

  // The transforms are those of the whole toggles, so plate and icon scale together when they pop.
  SettingsPanel& panel =
      top.AddComponent<SettingsPanel>(SettingsPanel::Wiring{.root = &root,
                                                            .settingsBtn = &settingsButton,
                                                            .settingsBg = &background,
                                                            .vibroButtonTrm = &vibro.transform(),
                                                            .soundButtonTrm = &sound.transform(),
                                                            .vibroBtn = &vibro,
                                                            .soundBtn = &sound,
                                                            .openHeights = openHeights});
  // The panel's wiring has no rate-us button, so its click is connected here. The captured
  // reference holds because the panel and the token live on the same object.
  rateUs.OnClick()
      .Subscribe([&panel] { panel.OnRateUsBtnClick(); })
      .AddTo(*top.GetComponent<engine::DestroyNotifier>());

  top.SetActive(true);
  return {&panel, &settingsButton, &rateUs};
}
