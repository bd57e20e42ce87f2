#pragma once

#include "game/ui/currency/FlightCoinFX.h"
#include "game/ui/look/UiPlacement.h"

namespace engine {
class SceneObject;
class Template;
class UiRect;
}  // namespace engine

class SoftCurrencyPanel;

// The wallet and the flying coins, built in code on the reference canvas. Builders make
// one new child of `parent` (active; created at once when the parent is active in the
// hierarchy, otherwise at its first activation) and return the piece's component. Layout
// numbers are named in CurrencyLayout.
namespace CurrencyLayout {

// The wallet: a rounded plate in the top-right corner, the coin icon on its left, the balance
// right of it.
inline const UiPlacement kWallet = UiPlacement::At({1.f, 1.f}, {-40.f, -60.f}, {340.f, 110.f});
inline constexpr float kWalletCornerRadius = 55.f;
inline constexpr float kWalletIconSize = 84.f;
inline constexpr float kWalletIconInset = 14.f;  // from the plate's left edge
inline constexpr float kWalletFontSize = 56.f;
inline constexpr float kWalletTextLeft = 112.f;  // balance text starts here, from the left
inline constexpr float kWalletTextRight = 28.f;  // and ends this far from the right

inline constexpr float kCoinSize = 72.f;        // a flying coin
inline constexpr float kCoinPopSeconds = 0.1f;  // its appearance, scale 0 to 1

}  // namespace CurrencyLayout

namespace CurrencyBuilder {

// A wallet display; with `updateByDefault` it follows the profile balance by itself.
SoftCurrencyPanel& BuildWallet(engine::SceneObject& parent,
                               const UiPlacement& placement = CurrencyLayout::kWallet,
                               bool updateByDefault = true);
// The wallet's coin icon: where coins fly to.
engine::UiRect& WalletIcon(const SoftCurrencyPanel& wallet);

// A coin spawner whose coins fly from `coinStart` to `coinDestination`. It makes a full-size
// layer under `parent` that holds the flying coins, so build it as the last child of the
// parent it should draw over. Coins come from the generic pooler (registered before the
// first run) with CoinTemplate().
FlightCoinFX& BuildCoinFlight(engine::SceneObject& parent, engine::UiRect& coinStart,
                              engine::UiRect& coinDestination, const FlightCoinFX::Run& run = {});

// The pooled flying coin: the built-in Coin image popping in by scale. Lives for the whole
// process (pools key on its address).
const engine::Template& CoinTemplate();

}  // namespace CurrencyBuilder
