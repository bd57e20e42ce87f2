#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "engine/core/Random.h"

struct MonkeyOptions {
  std::filesystem::path content;  // the content folder
  // Empty: a fresh folder under the system's temporary one, so a monkey never touches the
  // player's own profile; removed after a run that passed, kept (and named) after one that failed.
  std::filesystem::path dataDir;
  std::uint32_t seed = engine::Random::kDefaultSeed;  // the game's and (mixed) the monkey's
  long frames = 0;                                    // frames of random input
};

// Plays `frames` frames of random pointer input (MonkeyInput) on the headless game, then lets
// the autoplay bot take over until it has ended a level and the lobby is back, quits as closing
// the window does (the profile saves) and checks that the game came through whole: no error in
// the engine log (an escaped exception, a failed or dropped update callback), a screen showing
// after the monkey, the bot's level ended, the save decoding to the profile's values, and those
// within their limits. Prints one verdict line to `out` ("monkey: ... ok" or "... FAILED: ...")
// and returns 0 when everything held, 1 otherwise or when the content has problems.
int MonkeyCommand(const MonkeyOptions& options, std::ostream& out, std::ostream& err);
