/*
 * Assembles the wallet display and the coin spawner, and supplies the template its flying coins
 * are pooled from. Both builders follow the same sequence: create the root, deactivate it, add the
 * components and their lifetime token, then activate it. A caller can pass the result of
 * WalletIcon to BuildCoinFlight as the destination, which makes coins fly to the wallet.
 */
#include "game/ui/currency/CurrencyBuilder.h"

#include <stdexcept>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/ui/currency/FlightCoin.h"
#include "game/ui/currency/FlightCoinFX.h"
#include "game/ui/currency/SoftCurrencyPanel.h"
#include "game/ui/look/UiPalette.h"
#include "game/ui/tweeners/ABScaler.h"

namespace {

using namespace CurrencyLayout;

constexpr const char* kIconName = "Coin Icon";

// The recipe behind CoinTemplate. The scaler is added before the FlightCoin, which needs its
// address as the tweener to play at the start of each flight.
void BuildCoin(engine::SceneObject& root) {
  root.AddComponent<engine::UiRect>().SetSizeDelta(glm::vec2(kCoinSize));
  UiBuilder::AddImage(root, engine::ImageShape::Coin, UiPalette::kCoin);
  auto& pop = root.AddComponent<ABScaler>(
      ABScaler::Wiring{.target = &root, .timing = {.duration = kCoinPopSeconds}});
  root.AddComponent<FlightCoin>(FlightCoin::Wiring{.tweeners = {&pop}});
}

}  // namespace

namespace CurrencyBuilder {

SoftCurrencyPanel& BuildWallet(engine::SceneObject& parent, const UiPlacement& placement,
                               bool updateByDefault) {
  engine::SceneObject& root = UiBuilder::CreateRect(parent, "Wallet", placement).sceneObject();
  root.SetActive(false);  // every field set before the panel is created
  UiBuilder::AddImage(root, engine::ImageShape::RoundedRect, UiPalette::kPanel)
      .SetCornerRadius(kWalletCornerRadius);
  // Pinned to the middle of the plate's left edge and placed by its own centre: 14 + 84 / 2 = 56
  // from the edge, so the icon covers 14 to 98.
  engine::UiRect& icon =
      UiBuilder::CreateRect(root, kIconName,
                            UiPlacement{{0.f, 0.5f},
                                        {0.f, 0.5f},
                                        {0.5f, 0.5f},
                                        {kWalletIconInset + kWalletIconSize * 0.5f, 0.f},
                                        glm::vec2(kWalletIconSize)});
  UiBuilder::AddImage(icon.sceneObject(), engine::ImageShape::Coin, UiPalette::kCoin);
  // Stretched over the plate, then narrowed by both margins and shifted by half their difference.
  // On the 340 wide default plate the width is 340 - 140 = 200 and the shift 42, so the text runs
  // from 112 to 312.
  engine::UiRect& text =
      UiBuilder::CreateRect(root, "Balance",
                            UiPlacement{glm::vec2(0.f),
                                        glm::vec2(1.f),
                                        glm::vec2(0.5f),
                                        {(kWalletTextLeft - kWalletTextRight) * 0.5f, 0.f},
                                        {-(kWalletTextLeft + kWalletTextRight), 0.f}});
  auto& label = UiBuilder::AddLabel(text.sceneObject(), kWalletFontSize, UiPalette::kText,
                                    engine::TextAlignment::Center);
  auto& token = root.AddComponent<engine::DestroyNotifier>();
  auto& panel = root.AddComponent<SoftCurrencyPanel>(
      SoftCurrencyPanel::Wiring{.valueText = &label, .updateByDefault = updateByDefault});
  panel._ltt = &token;
  root.SetActive(true);
  return panel;
}

engine::UiRect& WalletIcon(const SoftCurrencyPanel& wallet) {
  // Found by the same name constant BuildWallet gives the icon, so the two must keep using it
  // together.
  engine::SceneObject* icon = wallet.sceneObject().FindChild(kIconName);
  engine::UiRect* rect = icon ? icon->GetComponent<engine::UiRect>() : nullptr;
  if (!rect)
    throw std::logic_error("CurrencyBuilder:: the wallet '" + wallet.sceneObject().Name() +
                           "' was not made by BuildWallet: it has no coin icon");
  return *rect;
}

FlightCoinFX& BuildCoinFlight(engine::SceneObject& parent, engine::UiRect& coinStart,
                              engine::UiRect& coinDestination, const FlightCoinFX::Run& run) {
  engine::SceneObject& root =
      UiBuilder::CreateRect(parent, "Coin Flight", UiPlacement::Fill()).sceneObject();
  // FlightCoinFX subscribes through _ltt in its Awake, so the object stays inactive until the
  // token is assigned.
  root.SetActive(false);
  auto& token = root.AddComponent<engine::DestroyNotifier>();
  auto& fx =
      root.AddComponent<FlightCoinFX>(FlightCoinFX::Wiring{.coinTemplate = &CoinTemplate(),
                                                           .coinStart = &coinStart,
                                                           .coinDestination = &coinDestination,
                                                           .attachToTrm = &root.transform(),
                                                           .run = run});
  fx._ltt = &token;
  root.SetActive(true);
  return fx;
}

const engine::Template& CoinTemplate() {
  // A function-local static: constructed on the first call, and the same object is returned by
  // each later one.
  static const engine::Template coin("Flight Coin", BuildCoin);
  return coin;
}

}  // namespace CurrencyBuilder
