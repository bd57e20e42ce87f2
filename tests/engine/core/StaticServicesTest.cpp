#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ServiceKey.h"
#include "engine/core/StaticService.h"
#include "engine/core/StaticServices.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/RunOnThreadsAtOnce.h"

namespace {

using Reset = void (*)();

// Test services of their own, one table per layer, so their order is known here.
constexpr auto kGameLayer = engine::MakeServiceTable(engine::ServiceLayer::Game, "First", "Second");
constexpr auto kFrameworkLayer =
    engine::MakeServiceTable(engine::ServiceLayer::Framework, "Middle");
constexpr auto kEngineLayer =
    engine::MakeServiceTable(engine::ServiceLayer::Engine, "Counted", "Last");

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
  for (Reset reset : kLate) engine::RegisterStaticReset(kEngineLayer.Key("Counted"), reset);
}

// The resets of the ordered test services, as "<case> <name>", in the order they ran.
std::vector<std::string> resetLog;

constexpr std::array<engine::ServiceKey, 4> kOrdered{
    kGameLayer.Key("First"), kGameLayer.Key("Second"), kFrameworkLayer.Key("Middle"),
    kEngineLayer.Key("Last")};

// Each case has services of its own, so their first use is in this case, in its order.
template <int Case, std::size_t Index>
struct Ordered {
  static constexpr engine::ServiceKey kService = kOrdered[Index];
  void Reset() { resetLog.push_back(std::to_string(Case) + " " + std::string(kService.name)); }
};

template <int Case, std::size_t... I>
void Use(std::size_t index, std::index_sequence<I...>) {
  ((index == I ? (void)engine::StaticService<Ordered<Case, I>>::Get() : void()), ...);
}

// The names the case's services reset in, after their first use in the given order.
template <int Case>
std::vector<std::string> ResetOrderAfterFirstUse(std::array<std::size_t, 4> firstUse) {
  for (std::size_t index : firstUse) Use<Case>(index, std::make_index_sequence<4>());
  resetLog.clear();
  engine::ResetStaticServices();
  std::vector<std::string> order;
  const std::string prefix = std::to_string(Case) + " ";
  for (const std::string& entry : resetLog)
    if (entry.starts_with(prefix)) order.push_back(entry.substr(prefix.size()));
  return order;
}

class StaticServicesTest : public testsupport::CleanStartTest {};

TEST_F(StaticServicesTest, ResetsRegisteredOnManyThreadsAtOnceAreEachKeptOnce) {
  testsupport::RunOnThreadsAtOnce(8, [](std::size_t t) {
    // Each thread registers all of them, from a different place, so they collide.
    for (std::size_t i = 0; i < kShared.size(); ++i)
      engine::RegisterStaticReset(kEngineLayer.Key("Counted"),
                                  kShared[(i + t * 4) % kShared.size()]);
  });

  const auto before = Runs();
  engine::ResetStaticServices();
  const auto after = Runs();
  for (std::size_t i = 0; i < kShared.size(); ++i) EXPECT_EQ(after[i] - before[i], 1) << i;
}

TEST_F(StaticServicesTest, AServiceStartedByAResetIsResetInTheSamePass) {
  engine::RegisterStaticReset(kGameLayer.Key("Second"), &StartsMoreServices);
  const auto before = Runs();
  engine::ResetStaticServices();
  const auto after = Runs();
  for (std::size_t i = kShared.size(); i < kResets; ++i) EXPECT_EQ(after[i] - before[i], 1) << i;
}

// Upper layers first, then each layer's table; never the order of first use.
TEST_F(StaticServicesTest, ResetsRunInTheDeclaredOrderWhateverServiceWasUsedFirst) {
  const std::vector<std::string> declared{"First", "Second", "Middle", "Last"};
  EXPECT_EQ(ResetOrderAfterFirstUse<0>({3, 2, 1, 0}), declared);
  EXPECT_EQ(ResetOrderAfterFirstUse<1>({1, 3, 0, 2}), declared);
  EXPECT_EQ(ResetOrderAfterFirstUse<2>({0, 1, 2, 3}), declared);
}

TEST_F(StaticServicesTest, TheListingNamesEachServiceOnceInResetOrder) {
  // Two cases' services share each name, as the types of one family do.
  Use<3>(3, std::make_index_sequence<4>());
  Use<4>(3, std::make_index_sequence<4>());
  Use<3>(0, std::make_index_sequence<4>());
  Use<4>(2, std::make_index_sequence<4>());
  std::vector<std::string_view> listed = engine::StaticServiceNames();
  std::erase_if(listed, [](std::string_view name) {
    return name != "First" && name != "Middle" && name != "Last";
  });
  EXPECT_EQ(listed, (std::vector<std::string_view>{"First", "Middle", "Last"}));
}

TEST_F(StaticServicesTest, AFirstUseOnManyThreadsAtOnceMakesOneStateAndOneReset) {
  using Shared = engine::StaticService<Ordered<6, 1>>;
  std::array<Ordered<6, 1>*, 8> seen{};
  testsupport::RunOnThreadsAtOnce(seen.size(),
                                  [&seen](std::size_t t) { seen[t] = &Shared::Get(); });
  for (Ordered<6, 1>* state : seen) EXPECT_EQ(state, Shared::IfMade());

  resetLog.clear();
  engine::ResetStaticServices();
  EXPECT_EQ(std::count(resetLog.begin(), resetLog.end(), "6 Second"), 1);
}

TEST_F(StaticServicesTest, AStateIsOnlyMadeByItsFirstUse) {
  using Unused = engine::StaticService<Ordered<5, 0>>;
  EXPECT_EQ(Unused::IfMade(), nullptr);
  Ordered<5, 0>& made = Unused::Get();
  EXPECT_EQ(Unused::IfMade(), &made);
  engine::ResetStaticServices();
  EXPECT_EQ(&Unused::Get(), &made);  // a reset keeps the state, at its starting values
}

}  // namespace
