/*
 * Exercises a set of pointers that is walked in insertion order. A scripted sequence pins the
 * results of Insert and Erase, a long random run compares the set with a plain vector, and a last
 * test erases members from inside a walk. Members are told apart by address, so equal values in
 * the arrays do not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "framework/update/IdentitySet.h"

namespace {

// Reads the set through ForEach, so each comparison checks the walk order as well as the
// membership.
std::vector<int*> Members(IdentitySet<int>& set) {
  std::vector<int*> out;
  set.ForEach([&](int* item) { out.push_back(item); });
  return out;
}

TEST(IdentitySetTest, KeepsInsertionOrderThroughErasuresAndReinsertions) {
  std::array<int, 6> v{};
  IdentitySet<int> set;
  for (int& x : v) EXPECT_TRUE(set.Insert(&x));
  EXPECT_FALSE(set.Insert(&v[2]));  // once per member
  EXPECT_TRUE(set.Erase(&v[1]));
  EXPECT_TRUE(set.Erase(&v[3]));
  EXPECT_FALSE(set.Erase(&v[3]));
  EXPECT_TRUE(set.Insert(&v[1]));  // goes to the back
  EXPECT_EQ(Members(set), (std::vector<int*>{&v[0], &v[2], &v[4], &v[5], &v[1]}));
  EXPECT_EQ(set.Size(), 5u);
  EXPECT_FALSE(set.Contains(&v[3]));
  set.Clear();
  EXPECT_TRUE(set.Empty());
  EXPECT_FALSE(set.Contains(&v[0]));
  EXPECT_TRUE(Members(set).empty());
}

// Random churn against a plain ordered list catches broken probe chains after deletions and
// lost order after compaction.
TEST(IdentitySetTest, MatchesAnOrderedListUnderRandomChurn) {
  // The vector is never resized, so the addresses used as members stay valid for the whole run.
  std::vector<int> pool(300);
  std::vector<int*> model;
  IdentitySet<int> set;
  std::mt19937 rng(7);
  for (int step = 0; step < 20000; ++step) {
    int* item = &pool[rng() % pool.size()];
    const bool present = std::find(model.begin(), model.end(), item) != model.end();
    ASSERT_EQ(set.Contains(item), present);
    if (rng() % 2 == 0) {
      // Inserting a present member must return false and keep its place, so the model is left as
      // it is.
      ASSERT_EQ(set.Insert(item), !present);
      if (!present) model.push_back(item);
    } else {
      ASSERT_EQ(set.Erase(item), present);
      std::erase(model, item);
    }
    // Walking everything is costly, so the order is compared only now and then, while membership
    // is checked at each step.
    if (step % 997 == 0) {
      ASSERT_EQ(Members(set), model);
    }
    if (step % 5003 == 0) {
      set.Clear();
      model.clear();
    }
  }
  EXPECT_EQ(Members(set), model);
  EXPECT_EQ(set.Size(), model.size());
}

TEST(IdentitySetTest, AWalkSkipsMembersErasedDuringIt) {
  std::array<int, 4> v{};
  IdentitySet<int> set;
  for (int& x : v) set.Insert(&x);
  std::vector<int*> seen;
  set.ForEach([&](int* item) {
    seen.push_back(item);
    // Index 2 is erased before the walk reaches it and is never seen; index 1 is seen, since it
    // goes during its own visit.
    if (item == &v[0]) set.Erase(&v[2]);  // not yet visited
    if (item == &v[1]) set.Erase(&v[1]);  // itself
  });
  EXPECT_EQ(seen, (std::vector<int*>{&v[0], &v[1], &v[3]}));
  EXPECT_EQ(Members(set), (std::vector<int*>{&v[0], &v[3]}));
}

}  // namespace
