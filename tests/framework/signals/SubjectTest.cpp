/*
 * Checks that a two-value subject hands both arguments of Fire to its subscriber as one record,
 * and that nothing arrives after Dispose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/signals/Subject.h"

namespace {

TEST(SignalsSubjectTest, FiresBothValuesAsOneRecordUntilTheSubscriptionEnds) {
  SignalsFramework::Subject<int, std::string> subject;
  std::vector<std::string> seen;
  auto subscription = subject.Subscribe([&](const SignalsFramework::Data<int, std::string>& d) {
    seen.push_back(std::to_string(d.X1) + d.X2);
  });
  subject.Fire(1, "a");
  subject.Fire(2, "b");
  // The third record, "3c", must therefore be absent from seen.
  subscription.Dispose();
  subject.Fire(3, "c");
  EXPECT_EQ(seen, (std::vector<std::string>{"1a", "2b"}));
}

}  // namespace
