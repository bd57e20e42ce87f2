#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "app/knockline/PlaySession.h"
#include "engine/core/Random.h"

struct PlayOptions {
  std::filesystem::path content;  // the content folder
  std::filesystem::path dataDir;  // empty: the platform's data folder
  std::uint32_t seed = engine::Random::kDefaultSeed;
  bool seedGiven = false;         // on the command line: a replay's own seed must be the same
  std::optional<long> frames;     // stop after this many frames
  std::optional<double> seconds;  // stop after this much game time
  std::filesystem::path trace;    // empty: no trace
  std::filesystem::path record;   // empty: no recording of the input
  std::filesystem::path replay;   // empty: no replay; else the input comes from this file
  std::optional<int> autoplay;    // the bot plays this many levels, reporting each
  std::filesystem::path levelReport;  // empty: none; else a LevelRecord JSON line per level
  std::filesystem::path script;   // empty: no script; else timed input and debug actions
  bool debugUi = false;           // the debug scene buttons
  std::optional<WindowPlay> window;  // empty: headless; else the window it plays in
};

// Whether a headless play of these options would end by itself: at a limit, once the bot has
// played its levels, after a script's last line or at a recording's end. A window play also
// ends when its window closes.
bool EndsHeadless(const PlayOptions& options);

// Plays the game on the headless host until a limit is reached, the bot has played its levels,
// a script's last line is done (without a limit), a replayed recording ends (at the frame its
// run ended) or the process is asked to stop (SIGINT, SIGTERM: at the end of the frame in
// progress), then quits as closing the window does, so the profile saves. Files given are
// opened before the game starts, so a bad one stops the run with nothing written to the data
// folder. A recording replays with its own seed, and only on the content it was made with. A
// run whose log had warnings or errors ends with a line counting them on `err`.
// Returns the exit code: 0 played, 1 a file could not be read or written (a save or a journal
// entry among them), an error was logged, the content has problems or is not the recording's,
// 2 a seed given that is not the recording's.
int PlayCommand(const PlayOptions& options, std::ostream& out, std::ostream& err);
