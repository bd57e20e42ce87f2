#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"

namespace testsupport {

// Fixture for every test that touches the process-wide services: each case starts and ends
// with them clean, and sees every log line written meanwhile (also with output switched off).
class CleanStartTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::MemoryLogSink& LogLines() { return *_log; }

 private:
  std::unique_ptr<engine::MemoryLogSink> _log;
};

}  // namespace testsupport
