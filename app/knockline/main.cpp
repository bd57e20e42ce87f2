// knockline: the game. Plays in a window (headless where there is no display, when something
// ends the run) or checks content.
// Exit codes: 0 done, 1 a file could not be read or written (a save or a journal entry among
// them), an error was logged or the content has problems, 2 wrong arguments.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "app/balance/BalanceCommand.h"
#include "app/cli/NumberFlag.h"
#include "app/knockline/CheckContentCommand.h"
#include "app/knockline/PlayCommand.h"
#include "app/knockline/ShippedContent.h"
#include "app/knockline/WindowFlags.h"
#include "app/monkey/MonkeyRun.h"
#include "engine/core/Log.h"

namespace {

// Returned for each kind of wrong argument, in place of the parser's own varied error codes.
constexpr int kUsage = 2;

}  // namespace

// Parses the arguments, then picks one job in a fixed order: the balance subcommand, the content
// check, the monkey run, and otherwise play. The first that applies returns its exit code, so
// --check-content together with --monkey only checks the content.
int main(int argc, char** argv) {
  CLI::App app{"Knockline, a merge-and-run game.", "knockline"};
  bool checkContent = false;
  bool headless = false;
  std::string content, dataDir, trace, record, replay, script;
  PlayOptions play;
  long frames = 0;
  int autoplay = 0;
  double seconds = 0.0;
  app.add_flag("--check-content", checkContent,
               "Load and check the content, print a summary or every problem, and exit");
  app.add_option("--content", content, "Content folder to use instead of the shipped one")
      ->check(CLI::ExistingDirectory);
  CLI::Option* headlessOption = app.add_flag(
      "--headless", headless, "Play without a window (as it does where there is no display)");
  WindowFlags windowFlags;
  AddWindowFlags(app, headlessOption, windowFlags);
  app.add_option("--data-dir", dataDir,
                 "Folder of the saved profile and journals (default: the XDG data home)");
  // The option is kept because play.seed has a default: the value alone cannot tell whether the
  // user gave one.
  CLI::Option* seedOption =
      app.add_option("--seed", play.seed,
                     "Seed of the shared random source: runs with one seed replay (a recording "
                     "replays with its own)")
      ->transform(NumberFlag::Seed())
      ->capture_default_str();
  app.add_option("--trace", trace, "Write every hub signal to FILE, one JSON line each");
  CLI::Option* autoplayOption =
      app.add_option("--autoplay", autoplay, "The bot plays N levels, a line each, then exits")
          ->transform(NumberFlag::Levels());
  std::string levelReport;
  app.add_option("--level-report", levelReport,
                 "With --autoplay: write each level's figures to FILE, one JSON line each")
      ->needs(autoplayOption);
  app.add_option("--script", script,
                 "Play the timed input and debug actions of FILE (see app/script/InputScript.h)")
      ->excludes(autoplayOption);
  app.add_flag("--debug-ui", play.debugUi, "Show the debug scene buttons and options");
  bool log = false;
  app.add_flag("--log", log,
               "Keep every log line on standard error (the game otherwise hides all but the "
               "warnings' and errors' count once it has started)");
  app.add_option("--record", record, "Write every input the game receives to FILE, per frame");
  app.add_option("--replay", replay, "Play the input recorded in FILE (by --record) back")
      ->excludes(autoplayOption);
  CLI::Option* framesOption =
      app.add_option("--frames", frames, "Stop after N frames")->transform(NumberFlag::Frames());
  CLI::Option* secondsOption =
      app.add_option("--seconds", seconds, "Stop after S seconds of game time")
          ->transform(NumberFlag::Seconds());
  long monkey = 0;
  CLI::Option* monkeyOption =
      app.add_option("--monkey", monkey,
                     "N frames of random pointer input, then the bot plays a level; prints a "
                     "verdict on the game's state (in a fresh data folder unless --data-dir)")
          ->transform(NumberFlag::Frames());
  // CLI11 looks each name up at once and throws for one it does not know, so this has to stay
  // below the lines that add these options. An exclusion holds in both directions, whichever flag
  // comes first.
  for (const char* other : {"--autoplay", "--script", "--record", "--replay", "--trace",
                            "--frames", "--seconds"})
    monkeyOption->excludes(other);
  BalanceOptions balance;
  CLI::App* balanceCommand = AddBalanceCommand(app, balance);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help as an exception with the success code; app.exit prints the help text
    // and returns 0. Real parse errors go on to the usage message below.
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
    std::cerr << "knockline: " << e.what() << "\nRun with --help for every flag.\n";
    return kUsage;
  }
  // A data folder that is missing is made; anything else in its place is a mistyped flag.
  std::error_code ignored;
  // The existence test comes first because is_directory is also false for a missing path, which is
  // allowed. The error_code overloads keep a path that cannot be examined from throwing here.
  if (!dataDir.empty() && std::filesystem::exists(dataDir, ignored) &&
      !std::filesystem::is_directory(dataDir, ignored)) {
    std::cerr << "knockline: --data-dir " << dataDir << " is not a folder\n";
    return kUsage;
  }
  // Set before any of the jobs below starts, so it covers the loading of content too.
  engine::Log::HoldOutputOn(log);
  const std::filesystem::path folder =
      content.empty() ? ShippedContent() : std::filesystem::path(content);
  if (*balanceCommand) {
    // The subcommand has its own content setting, and only that one counts here: the top-level
    // --content is not passed on.
    if (balance.content.empty()) balance.content = ShippedContent();
    return BalanceCommand(balance, std::cout, std::cerr);
  }
  if (checkContent) return CheckContentCommand(folder, std::cout, std::cerr);

  // Returns before the window is resolved, so a monkey run needs no display and ignores the window
  // flags.
  if (*monkeyOption)
    return MonkeyCommand(
        {.content = folder, .dataDir = dataDir, .seed = play.seed, .frames = monkey}, std::cout,
        std::cerr);
  play.content = folder;
  play.dataDir = dataDir;
  // Counts appearances on the command line, so a seed equal to the default still counts as given.
  play.seedGiven = seedOption->count() > 0;
  play.trace = trace;
  play.record = record;
  play.replay = replay;
  play.script = script;
  play.levelReport = levelReport;
  // An option tests true when it appeared on the command line. Without the test, the zeros that
  // frames, seconds and autoplay start with would be stored as if the user had asked for them.
  if (*framesOption) play.frames = frames;
  if (*secondsOption) play.seconds = seconds;
  if (*autoplayOption) play.autoplay = autoplay;
  // Has to follow the --frames assignment, since a screenshot without --frames sets play.frames to
  // 120 and a given count must win. It also has to precede the EndsHeadless test, which reads the
  // finished options. A result of 0 is false and lets the run go on.
  if (const int code = ResolveWindow(windowFlags, headless, play, std::cerr)) return code;
  // A headless run with nothing to end it would spin without a word for ever.
  if (!play.window && !EndsHeadless(play)) {
    // The words about the display appear only when the user did not ask for a headless run and so
    // may not expect one.
    std::cerr << "knockline: " << (headless ? "" : "there is no display for a window, and ")
              << kWhatEndsAHeadlessRun << "\n";
    return kUsage;
  }
  return PlayCommand(play, std::cout, std::cerr);
}
