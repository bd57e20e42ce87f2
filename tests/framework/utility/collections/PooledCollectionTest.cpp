/*
 * Checks that pooled sets and dictionaries are lent out, given back and lent again as the same
 * emptied object. GetInstance hands out a lease on a shared pool, and the lease gives the
 * collection back on Dispose or at the end of its scope. CreatePool makes a separate pool, driven
 * by Allocate and Free. Identity is checked by comparing addresses, and reuse across threads and
 * resets by bucket counts, since a returned collection keeps its buckets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/StaticServices.h"
#include "framework/utility/collections/PooledDictionary.h"
#include "framework/utility/collections/PooledHashSet.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/RunOnThreadsAtOnce.h"

namespace {

using Utility::CoreUtils::PooledDictionary;
using Utility::CoreUtils::PooledHashSet;

class PooledCollectionTest : public testsupport::CleanStartTest {};

TEST_F(PooledCollectionTest, DisposedSetComesBackEmptyAsTheSameObject) {
  auto set = PooledHashSet<int>::GetInstance();
  set->insert({1, 2, 3});
  // Address and bucket count are noted while the lease still holds the set; after Dispose the
  // lease is empty.
  const auto* first = set.get();
  const auto buckets = set->bucket_count();
  set.Dispose();
  EXPECT_FALSE(set);

  auto again = PooledHashSet<int>::GetInstance();
  EXPECT_EQ(again.get(), first);
  EXPECT_TRUE(again->empty());
  EXPECT_EQ(again->bucket_count(), buckets);  // capacity is kept for the next user
}

TEST_F(PooledCollectionTest, TheEndOfALeaseGivesTheCollectionBackOnce) {
  const PooledDictionary<int, std::string>* first = nullptr;
  {
    auto dictionary = PooledDictionary<int, std::string>::GetInstance();
    (*dictionary)[1] = "one";
    first = dictionary.get();
    // The move leaves the first lease empty, so its own end at the closing brace must not give the
    // dictionary back again.
    auto moved = std::move(dictionary);
    moved.Dispose();
    moved.Dispose();  // a second Dispose does nothing
  }
  // Both leases are held at once on purpose: had the dictionary been given back twice, a and b
  // could receive the same object.
  auto a = PooledDictionary<int, std::string>::GetInstance();
  auto b = PooledDictionary<int, std::string>::GetInstance();
  EXPECT_EQ(a.get(), first);
  EXPECT_NE(b.get(), first);
  EXPECT_TRUE(a->empty());
}

TEST_F(PooledCollectionTest, EachKeyAndValueCombinationHasItsOwnPool) {
  // The two dictionary types are unrelated, so their addresses can be compared only as void
  // pointers.
  const void* intToInt = nullptr;
  {
    auto d = PooledDictionary<int, int>::GetInstance();
    intToInt = d.get();
  }
  auto other = PooledDictionary<int, float>::GetInstance();
  EXPECT_NE(static_cast<const void*>(other.get()), intToInt);
  auto same = PooledDictionary<int, int>::GetInstance();
  EXPECT_EQ(static_cast<const void*>(same.get()), intToInt);
}

TEST_F(PooledCollectionTest, OwnPoolUsesTheGivenComparison) {
  struct Caseless {
    bool operator()(const std::string& a, const std::string& b) const {
      return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                        [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    }
  };
  // The hash has to agree with the comparison: "Coin" and "COIN" both hash as "coin". If equal
  // keys hashed differently, the set could keep both.
  struct CaselessHash {
    std::size_t operator()(const std::string& s) const {
      std::string lower;
      for (char c : s) lower.push_back(static_cast<char>(std::tolower(c)));
      return std::hash<std::string>()(lower);
    }
  };
  using Set = PooledHashSet<std::string, CaselessHash, Caseless>;
  auto pool = Set::CreatePool();
  Set* set = pool->Allocate();
  set->insert("Coin");
  set->insert("COIN");
  EXPECT_EQ(set->size(), 1u);
  // Allocate returns a plain pointer, not a lease, so nothing gives the set back unless Free is
  // called.
  pool->Free(set);
}

// Each tag makes a dictionary type of its own, and so a shared pool whose first use is here.
template <std::size_t N>
struct Tag {};

// The tag is an empty value type that only sets the dictionary types apart; the keys are plain
// ints.
template <std::size_t N>
using TaggedDictionary = PooledDictionary<int, Tag<N>>;

constexpr std::size_t kFilled = 1000;

// Takes a dictionary of the tag's pool, grows it and gives it back (it keeps its buckets).
template <std::size_t N>
void FillAndGiveBack() {
  auto dictionary = TaggedDictionary<N>::GetInstance();
  for (int i = 0; i < static_cast<int>(kFilled); ++i) (*dictionary)[i];
}

template <std::size_t N>
std::size_t BucketsOfTheNextLoan() {
  // The lease is a temporary that ends with this statement, so the dictionary is back in its pool
  // before the next call looks at it.
  return TaggedDictionary<N>::GetInstance()->bucket_count();
}

template <std::size_t... N>
void FirstUseOnManyThreadsAtOnce(std::index_sequence<N...>) {
  // With the tags 0 to 7 this is 8, an index none of the threads has as its own.
  constexpr std::size_t kShared = sizeof...(N);  // a tag every thread uses as well as its own
  // One function per tag lets a thread choose its pool by a run-time index, though the tag is a
  // template argument.
  const std::array<void (*)(), sizeof...(N)> own{&FillAndGiveBack<N>...};
  // Each thread first opens a pool nobody else touches, then all of them meet in the shared one.
  // This covers both many first uses side by side and several threads contending for the same
  // pool.
  testsupport::RunOnThreadsAtOnce(own.size(), [&own](std::size_t t) {
    own[t]();
    FillAndGiveBack<kShared>();
  });

  // The pools keep what was given back until the reset, which every first use registered.
  const std::array<std::size_t, sizeof...(N) + 1> kept{BucketsOfTheNextLoan<N>()...,
                                                       BucketsOfTheNextLoan<kShared>()};
  // The loans are measured on both sides of the reset, and the order matters: kept has to be read
  // first, while the grown dictionaries are still pooled.
  engine::ResetStaticServices();
  const std::array<std::size_t, sizeof...(N) + 1> fresh{BucketsOfTheNextLoan<N>()...,
                                                        BucketsOfTheNextLoan<kShared>()};
  // A dictionary that held 1000 entries still has at least 1000 buckets, while a new one starts
  // far below that. A pool whose reset was never registered would therefore show a large count in
  // fresh.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_GE(kept[i], kFilled) << "pool " << i;
    EXPECT_LT(fresh[i], kFilled) << "pool " << i << " was not reset";
  }
}

TEST_F(PooledCollectionTest, FirstUseOfManyPoolsOnManyThreadsAtOnceRegistersEachReset) {
  FirstUseOnManyThreadsAtOnce(std::make_index_sequence<8>());
}

}  // namespace
