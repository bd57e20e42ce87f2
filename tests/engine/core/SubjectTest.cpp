/*
 * Checks that a Subject deleted by its own subscriber during delivery ends the process with a
 * message, in builds without NDEBUG.
 */
#include <gtest/gtest.h>

#include "engine/core/Subject.h"

namespace {

#ifndef NDEBUG
TEST(SubjectDeathTest, DestroyingASubjectDuringItsDeliveryIsCaughtInDebugBuilds) {
  EXPECT_DEATH(
      {
        auto* subject = new engine::Subject<int>();
        engine::Subscription subscription = subject->Subscribe([&](int) { delete subject; });
        subject->OnNext(1);
      },
      "Subject destroyed while it delivers");
}
#endif

}  // namespace
