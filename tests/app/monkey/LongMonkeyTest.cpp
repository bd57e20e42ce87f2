/*
 * Plays the game program headless on random input, once for each seed, and passes a run when the
 * program exits with 0 and its output ends in "; ok".
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "tests/support/ScratchFolder.h"
#include "tests/support/game/ProgramRun.h"

namespace {

using ::testing::EndsWith;

class LongMonkeyTest : public ::testing::TestWithParam<int> {
 protected:
  // GoogleTest builds a new fixture for each seed, so no run starts from a save that another seed
  // left behind.
  testsupport::ScratchFolder _scratch{"knockline-long-monkey"};
};

// Half a million frames (over two hours of game time) of random input per seed.
TEST_P(LongMonkeyTest, TheGameComesThroughHoursOfRandomInput) {
  const std::string seed = std::to_string(GetParam());
  const ProgramRun run = RunProgram(KNOCKLINE_PROGRAM,
                                    "--headless --monkey 500000 --seed " + seed + " --data-dir " +
                                        Quoted(_scratch.At("data").string()),
                                    _scratch.Path());
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_THAT(run.out, EndsWith("; ok\n")) << run.err;
  // Printed on success too, so the log keeps each seed's figures.
  std::cout << run.out;
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongMonkeyTest, ::testing::Values(101, 202, 303, 404, 505));

}  // namespace
