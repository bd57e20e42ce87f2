// Taking from a warm pool and handing back allocates nothing: counted with the counting
// allocator over many rounds, on both poolers, with the elements' own commissioning (they
// activate and deactivate their objects).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/pooling/PoolingExt.h"
#include "tests/framework/pooling/PoolingFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int kBatch = 8;  // taken at once, then all handed back
constexpr int kRounds = 500;

struct PoolerCase {
  const char* name;
  std::function<TestElement&(const engine::Template&)> take;
  std::function<void(const engine::Template&, int)> sustain;
};

const PoolerCase kPoolers[] = {
    {"Generic",
     [](const engine::Template& t) -> TestElement& { return PoolingExt::Pool<TestElement>(t); },
     [](const engine::Template& t, int n) { PoolingExt::SustainPool(t, n, {}); }},
    {"Auto",
     [](const engine::Template& t) -> TestElement& { return PoolingExt::AutoPool<TestElement>(t); },
     [](const engine::Template& t, int n) { PoolingExt::SustainAutoPool(t, n, {}); }},
};

class PoolAllocationTest : public PoolingFixture, public ::testing::WithParamInterface<PoolerCase> {
 protected:
  void Round() {
    for (TestElement*& element : _taken) element = &GetParam().take(coin);
    for (TestElement* element : _taken) element->Decommission();  // hands itself back
  }

 private:
  std::array<TestElement*, kBatch> _taken{};
};

TEST_P(PoolAllocationTest, TakingAndReturningAWarmPoolAllocatesNothing) {
  StartScene();
  GetParam().sustain(coin, kBatch);
  Round();  // the in-use list grows to the batch once
  const int copies = CopiesOf(coin);

  const std::uint64_t allocations = testsupport::AllocationsDuring([&] {
    for (int i = 0; i < kRounds; ++i) Round();
  });

  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(CopiesOf(coin), copies);  // every element came from the pool
  EXPECT_EQ(copies, kBatch);
}

INSTANTIATE_TEST_SUITE_P(Poolers, PoolAllocationTest, ::testing::ValuesIn(kPoolers),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
