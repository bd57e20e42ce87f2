#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/StaticServices.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/RunOnThreadsAtOnce.h"

namespace {

using Reset = void (*)();

// A reset is a plain function, so each counted one is its own instance of the template.
constexpr std::size_t kResets = 96;
std::array<std::atomic<int>, kResets> runs{};

template <std::size_t N>
void CountingReset() {
  ++runs[N];
}

template <std::size_t First, std::size_t... N>
std::vector<Reset> MakeResets(std::index_sequence<N...>) {
  return {&CountingReset<First + N>...};
}

// Indices [0, 32): registered from many threads at once.
const std::vector<Reset> kShared = MakeResets<0>(std::make_index_sequence<32>());
// Indices [32, 96): registered by a reset while the resets run, enough to outgrow the list.
const std::vector<Reset> kLate = MakeResets<32>(std::make_index_sequence<64>());

std::array<int, kResets> Runs() {
  std::array<int, kResets> now{};
  for (std::size_t i = 0; i < kResets; ++i) now[i] = runs[i];
  return now;
}

void StartsMoreServices() {
  for (Reset reset : kLate) engine::RegisterStaticReset(reset);
}

class StaticServicesTest : public testsupport::CleanStartTest {};

TEST_F(StaticServicesTest, ResetsRegisteredOnManyThreadsAtOnceAreEachKeptOnce) {
  testsupport::RunOnThreadsAtOnce(8, [](std::size_t t) {
    // Each thread registers all of them, from a different place, so they collide.
    for (std::size_t i = 0; i < kShared.size(); ++i)
      engine::RegisterStaticReset(kShared[(i + t * 4) % kShared.size()]);
  });

  const auto before = Runs();
  engine::ResetStaticServices();
  const auto after = Runs();
  for (std::size_t i = 0; i < kShared.size(); ++i) EXPECT_EQ(after[i] - before[i], 1) << i;
}

TEST_F(StaticServicesTest, AServiceStartedByAResetIsResetInTheSamePass) {
  engine::RegisterStaticReset(&StartsMoreServices);
  const auto before = Runs();
  engine::ResetStaticServices();
  const auto after = Runs();
  for (std::size_t i = kShared.size(); i < kResets; ++i) EXPECT_EQ(after[i] - before[i], 1) << i;
}

}  // namespace
