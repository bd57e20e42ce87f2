/*
 * Resets the static services around each case, with an in-memory log sink replacing standard error
 * meanwhile.
 */
#include "tests/support/CleanStartTest.h"

#include "engine/core/StaticServices.h"

namespace testsupport {

void CleanStartTest::SetUp() {
  engine::ResetStaticServices();
  engine::Log::SetStandardErrorSink(false);
  _log = std::make_unique<engine::MemoryLogSink>();
}

void CleanStartTest::TearDown() {
  // Runs while the sink still exists.
  engine::ResetStaticServices();
  _log.reset();
  engine::Log::SetStandardErrorSink(true);
}

}  // namespace testsupport
