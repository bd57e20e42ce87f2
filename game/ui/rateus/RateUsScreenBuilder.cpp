/*
 * Assembles the rate-us panel in code and hands its parts to a RateUsScreen. The top object stays
 * inactive while the backdrop, card, stars and buttons are created, and each part needed later is
 * put into the wiring as it is made. The screen component is added last, from the finished wiring,
 * and switching the top object on then starts it. The component sits on the top object and shows
 * or hides the panel beneath it, so hiding the panel does not deactivate the screen's own object.
 */
#include "game/ui/rateus/RateUsScreenBuilder.h"

#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ui/look/UiPalette.h"
#include "game/ui/look/UiPlacement.h"
#include "game/ui/rateus/RateUsScreen.h"
#include "game/ui/rateus/StarButton.h"
#include "game/ui/screens/ScreenParts.h"

namespace {

// Layout on the 1080x1920 reference canvas, centred: a card of 900 x 860 a little above the
// middle, and the cancel button under it.
struct Layout {
  static constexpr glm::vec2 kCentre{0.5f};
  static constexpr glm::vec2 kTop{0.5f, 1.f};
  static constexpr glm::vec2 kCardPosition{0.f, 60.f};
  static constexpr glm::vec2 kCardSize{900.f, 860.f};
  // Negative y runs downwards, so this lies 130 units below the card's top edge.
  static constexpr glm::vec2 kTitlePosition{0.f, -130.f};  // from the card's top
  static constexpr glm::vec2 kTitleSize{820.f, 110.f};
  static constexpr glm::vec2 kSubtitlePosition{0.f, -240.f};
  static constexpr glm::vec2 kSubtitleSize{820.f, 70.f};
  static constexpr float kStarsY = 10.f;  // from the card's centre
  static constexpr float kStarSize = 140.f;
  // Centre to centre: 140-unit stars leave gaps of 20, and five of them span 4 * 160 + 140 = 780
  // of the card's 900 units.
  static constexpr float kStarPitch = 160.f;
  // The screen opens the store at a rating of five, so with fewer stars no press could reach it.
  static constexpr int kStarCount = 5;
  static constexpr glm::vec2 kRatePosition{0.f, -250.f};
  static constexpr glm::vec2 kRateSize{520.f, 150.f};
  // The card's lower edge is at 60 - 430 = -370 and this button's top at -470 + 50 = -420, which
  // leaves 50 units between them.
  static constexpr glm::vec2 kNoThanksPosition{0.f, -470.f};  // from the screen's centre
  static constexpr glm::vec2 kNoThanksSize{420.f, 100.f};
  static constexpr float kTitleFont = 72.f;
  static constexpr float kSubtitleFont = 44.f;
  static constexpr float kRateFont = 64.f;
  static constexpr float kNoThanksFont = 48.f;
  static constexpr glm::vec4 kBackdrop{0.f, 0.f, 0.f, 0.6f};
  static constexpr glm::vec4 kCard{0.98f, 0.96f, 0.92f, 1.f};
  static constexpr glm::vec4 kCardText{0.2f, 0.22f, 0.3f, 1.f};
  static constexpr glm::vec4 kRate{0.36f, 0.78f, 0.32f, 1.f};
  static constexpr glm::vec4 kUnlitStar{0.78f, 0.78f, 0.8f, 1.f};
  static constexpr glm::vec4 kNoThanks{0.f, 0.f, 0.f, 0.3f};
  static constexpr glm::vec4 kHitArea{1.f, 1.f, 1.f, 0.f};  // invisible, still takes touches
};

// The texts the panel shows.
constexpr std::string_view kTitle = "Enjoying the game?";
constexpr std::string_view kSubtitle = "Tap a star to rate it";
constexpr std::string_view kRateCaption = "RATE";
constexpr std::string_view kNoThanksCaption = "No, thanks";

void AddText(engine::SceneObject& parent, std::string name, const UiPlacement& placement,
             float fontSize, std::string_view text) {
  engine::Label& label =
      ScreenParts::AddText(parent, std::move(name), placement, fontSize, Layout::kCardText);
  label.SetText(text);
  label.SetWrapEnabled(true);  // sentences on the card break rather than overflow it
}

StarButton& MakeStar(engine::SceneObject& row, int index) {
  // Centres the row on the card: the middle index is (5 - 1) / 2 = 2, so indices 0 to 4 land at x
  // = -320, -160, 0, 160 and 320. Dividing by 2.f keeps the row centred for an even count as well.
  const float x = Layout::kStarPitch * (static_cast<float>(index) - (Layout::kStarCount - 1) / 2.f);
  engine::UiRect& rect = UiBuilder::CreateRect(
      row, "Star " + std::to_string(index),
      UiPlacement::At(Layout::kCentre, {x, Layout::kStarsY}, glm::vec2(Layout::kStarSize)));
  engine::SceneObject& object = rect.sceneObject();
  // The transparent square takes touches over the star's whole box, including the corners the star
  // shape leaves empty, whichever of the two images is showing.
  UiBuilder::AddImage(object, engine::ImageShape::Solid, Layout::kHitArea, true);
  engine::UiRect& lit = UiBuilder::CreateRect(object, "Lit", UiPlacement::Fill());
  UiBuilder::AddImage(lit.sceneObject(), engine::ImageShape::Star, UiPalette::kCoin);
  engine::UiRect& unlit = UiBuilder::CreateRect(object, "Unlit", UiPlacement::Fill());
  UiBuilder::AddImage(unlit.sceneObject(), engine::ImageShape::Star, Layout::kUnlitStar);

  // The button comes before the star that listens to it.
  StarButton& star = object.AddComponent<StarButton>(
      StarButton::Wiring{.enabledGO = &lit.sceneObject(),
                         .disabledGO = &unlit.sceneObject(),
                         .button = &object.AddComponent<engine::Button>()});
  // Both images exist at this point; this leaves just the unlit one active. Nothing is reported,
  // and the star has no signal to report to until the screen's InitButtons runs.
  star.ToggleState(false, false);
  return star;
}

}  // namespace

RateUsScreen& BuildRateUsScreen(engine::SceneObject& parent) {
  engine::SceneObject& top = parent.scene().CreateObject("Rate Us", &parent);
  // Built switched off, so the screen is created with every reference in place.
  top.SetActive(false);
  // The screen's _ltt is left unset here, so its subscriptions are tied to this object's own
  // token.
  top.AddComponent<engine::DestroyNotifier>();
  engine::UiRect& panel = UiBuilder::CreateRect(top, "Panel", UiPlacement::Fill());
  engine::SceneObject& root = panel.sceneObject();
  UiBuilder::AddImage(root, engine::ImageShape::Solid, Layout::kBackdrop, true);
  // The group sits on the panel root, so one alpha and one interactable switch cover the card and
  // the cancel button together.
  RateUsScreen::Wiring wiring{.root = &root, .cg = &root.AddComponent<engine::UiGroup>()};

  engine::UiRect& card = UiBuilder::CreateRect(
      root, "Card", UiPlacement::At(Layout::kCentre, Layout::kCardPosition, Layout::kCardSize));
  engine::SceneObject& cardObject = card.sceneObject();
  UiBuilder::AddImage(cardObject, engine::ImageShape::RoundedRect, Layout::kCard, true);
  AddText(cardObject, "Title",
          {Layout::kTop, Layout::kTop, Layout::kCentre, Layout::kTitlePosition, Layout::kTitleSize},
          Layout::kTitleFont, kTitle);
  AddText(cardObject, "Subtitle",
          {Layout::kTop, Layout::kTop, Layout::kCentre, Layout::kSubtitlePosition,
           Layout::kSubtitleSize},
          Layout::kSubtitleFont, kSubtitle);
  // The order of insertion matters: the screen numbers the stars by their place in this list, and
  // MakeStar places them from left to right by the same index.
  for (int i = 0; i < Layout::kStarCount; ++i)
    wiring.starButtons.push_back(&MakeStar(cardObject, i));

  engine::Button& rate = ScreenParts::AddButton(
      cardObject, "Rate Button",
      UiPlacement::At(Layout::kCentre, Layout::kRatePosition, Layout::kRateSize), Layout::kRate,
      kRateCaption, Layout::kRateFont);
  wiring.rateBtn = &rate;
  wiring.rateBtnTrm = &rate.transform();
  // Relies on ScreenParts::AddButton giving the button a child named exactly "Caption"; the screen
  // dims that label while no star is chosen.
  wiring.rateText = rate.sceneObject().FindChild("Caption")->GetComponent<engine::Label>();

  // A child of the panel root rather than of the card, so its position is measured from the
  // screen's centre, yet it still fades with the panel.
  engine::Button& noThanks = ScreenParts::AddButton(
      root, "No Thanks Button",
      UiPlacement::At(Layout::kCentre, Layout::kNoThanksPosition, Layout::kNoThanksSize),
      Layout::kNoThanks, kNoThanksCaption, Layout::kNoThanksFont);
  wiring.cancelBtn = &noThanks;
  wiring.noThanksTrm = &noThanks.transform();

  RateUsScreen& screen = top.AddComponent<RateUsScreen>(std::move(wiring));
  // The screen's Awake needs the complete wiring. It numbers the stars, subscribes, and hides the
  // panel, so the caller receives it hidden.
  top.SetActive(true);
  return screen;
}
