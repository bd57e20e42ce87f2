#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/currency/CurrencyBuilder.h"
#include "game/ui/currency/FlightCoinFX.h"
#include "game/ui/currency/SoftCurrencyPanel.h"
#include "game/ui/look/UiPlacement.h"
#include "tests/game/ui/PooledPieceTest.h"
#include "tests/support/AllocationCounter.h"

namespace {

class CurrencyAllocationTest : public PooledPieceTest {};

// What continuing from the win screen shows: coins flying to the wallet while it counts up.
TEST_F(CurrencyAllocationTest, ACountUpWithCoinsInFlightAllocatesNothingPerFrameOnceWarm) {
  PlayerProfile::SetSoftCurrency(1050);
  SoftCurrencyPanel& wallet = CurrencyBuilder::BuildWallet(*canvas);
  engine::UiRect& reward =
      UiBuilder::CreateRect(*canvas, "Reward", UiPlacement::At({0.5f, 0.5f}, {}, {200.f, 80.f}));
  FlightCoinFX& fx =
      CurrencyBuilder::BuildCoinFlight(*canvas, reward, CurrencyBuilder::WalletIcon(wallet));
  const auto play = [&] {
    fx.DoAnimation();
    wallet.AnimateValuesToProfile(50);
    Step(90);  // the count-up lasts 1.2 s, the coins about 0.8 s
  };
  play();  // every coin made, every list at its size

  const std::uint64_t allocations = testsupport::AllocationsDuring(play);

  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(wallet.ValueText().Text(), "1050") << "the count-up did run";
  EXPECT_FALSE(fx.IsRunning());
}

}  // namespace
