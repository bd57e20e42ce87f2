/*
 * Adds the `balance` subcommand and carries it out. The content is loaded once as a check, then
 * RunSeeds plays the seeds, and the records it returns feed the Markdown, the CSV and the chart as
 * well as the closing lines on `out`. The parser writes into the caller's BalanceOptions by
 * reference and its callback holds it too, so that object must outlive the parse. Trouble before
 * the runs, or in clearing old ones, returns 1 with no report; a run or file that fails later
 * still lets the summary print.
 */
#include "app/balance/BalanceCommand.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>

#include "app/balance/BalanceReport.h"
#include "app/balance/BalanceSummary.h"
#include "app/balance/ProgressChart.h"
#include "app/balance/ProgressionGoals.h"
#include "app/balance/SeedRuns.h"
#include "app/cli/NumberFlag.h"
#include "game/content/ContentLoader.h"

namespace fs = std::filesystem;

namespace {

// Names the file in the output folder and, unchanged, the link in balance.md, which works because
// both lie in the same folder.
constexpr const char* kChart = "progress.svg";
// A report of more seeds than this is past reading, and more runs at once than this only
// crowd each other out.
constexpr long long kMostSeeds = 10000;
constexpr long long kMostJobs = 256;

// Writes the file whole or says why not.
bool WriteFile(const fs::path& path, const std::function<void(std::ostream&)>& write,
               std::ostream& err) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) {
    write(file);
    // The stream buffers, so a full disk may show only once the bytes are pushed out; without the
    // flush the test below could pass on a file that is not whole.
    file.flush();
  }
  if (file) return true;
  err << "knockline balance: cannot write " << path.string() << ": " << std::strerror(errno)
      << "\n";
  return false;
}

}  // namespace

CLI::App* AddBalanceCommand(CLI::App& app, BalanceOptions& options) {
  // hardware_concurrency may give 0 when the count is unknown, so 0 becomes 1, and 512 becomes
  // 256. It is set before the options are added because capture_default_str puts the value of that
  // moment into the help.
  options.jobs =
      static_cast<int>(std::clamp<long long>(std::thread::hardware_concurrency(), 1, kMostJobs));
  CLI::App* command = app.add_subcommand(
      "balance",
      "The bot plays the first levels from a new profile once per seed, in parallel, and "
      "writes a report per level for the level designer (OUT/balance.md, .csv, progress.svg)");
  command
      ->add_option("--content", options.content,
                   "Content folder to measure (default: the shipped one)")
      ->check(CLI::ExistingDirectory);
  command->add_option("--out", options.out, "Folder of the report and of each run's output")
      ->capture_default_str();
  command->add_option("--levels", options.levels, "Levels each seed plays, from the first")
      ->transform(NumberFlag::Levels())
      ->capture_default_str();
  command->add_option("--seeds", options.seeds, "Seeds to play, one run each")
      ->transform(NumberFlag::Whole(1, kMostSeeds))
      ->capture_default_str();
  command->add_option("--first-seed", options.firstSeed, "The first seed; the others follow it")
      ->transform(NumberFlag::Seed())
      ->capture_default_str();
  command->add_option("--jobs", options.jobs, "Runs at once (default: the machine's cores)")
      ->transform(NumberFlag::Whole(1, kMostJobs))
      ->capture_default_str();
  // The seeds count up from the first; past the last 32-bit seed they would wrap to 0.
  command->callback([&options] {
    // Compared in 64 bits, so neither side wraps: a first seed of 4294967290 leaves 5 above it, so
    // 6 seeds pass and 7 are refused.
    constexpr long long kLastSeed = std::numeric_limits<std::uint32_t>::max();
    if (options.seeds - 1 > kLastSeed - options.firstSeed)
      throw CLI::ValidationError("--seeds", std::to_string(options.seeds) + " seeds from " +
                                                std::to_string(options.firstSeed) +
                                                " go past the last seed, " +
                                                std::to_string(kLastSeed));
  });
  return command;
}

int BalanceCommand(const BalanceOptions& options, std::ostream& out, std::ostream& err) {
  // Bad content would fail every run the same way: say it once, before anything is written.
  const ContentLoadResult loaded = LoadContent(options.content);
  if (!loaded) {
    for (const ContentProblem& problem : loaded.Problems()) err << problem.Text() << '\n';
    const std::size_t count = loaded.Problems().size();
    err << "knockline balance: " << options.content.string() << ": " << count
        << (count == 1 ? " content problem" : " content problems") << "; nothing was played\n";
    return 1;
  }
  std::error_code error;
  // On Linux this link names the running executable, so the children are this same program however
  // it was started.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) {
    err << "knockline balance: cannot find this program to run it: " << error.message() << "\n";
    return 1;
  }
  // Makes the output folder too, which the report files need later; RunSeeds needs `runs` itself,
  // since it lists that folder before playing.
  fs::create_directories(options.out / "runs", error);
  if (error) {
    err << "knockline balance: cannot make " << (options.out / "runs").string() << ": "
        << error.message() << "\n";
    return 1;
  }

  SeedRunsPlan plan{.program = program,
                    .content = options.content,
                    .folder = options.out / "runs",
                    .levels = options.levels,
                    .jobs = options.jobs};
  for (int i = 0; i < options.seeds; ++i)
    plan.seeds.push_back(options.firstSeed + static_cast<std::uint32_t>(i));
  const auto start = std::chrono::steady_clock::now();
  SeedRuns played;
  try {
    // The exception comes from clearing old run folders; a run that cannot make its own folder
    // says so in its SeedRun::problem instead.
    played = RunSeeds(plan, out);
  } catch (const fs::filesystem_error& e) {
    err << "knockline balance: cannot remove an earlier report's runs: " << e.what() << "\n";
    return 1;
  }
  const std::vector<SeedRun>& runs = played.runs;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const BalanceHeading heading{.content = options.content.string(),
                               .levels = options.levels,
                               .seeds = plan.seeds,
                               .chart = kChart};
  // The && stops at the first file that fails, so one full disk gives one message and the files
  // after it are not tried.
  const bool written =
      WriteFile(
          options.out / "balance.md",
          [&](std::ostream& file) { WriteMarkdownReport(file, heading, runs); }, err) &&
      WriteFile(
          options.out / "balance.csv", [&](std::ostream& file) { WriteCsvReport(file, runs); },
          err) &&
      WriteFile(
          options.out / kChart,
          [&](std::ostream& file) { WriteProgressChart(file, runs, options.levels); }, err);
  int failed = 0;
  for (const SeedRun& run : runs) failed += run.problem.empty() ? 0 : 1;
  char line[160];
  std::snprintf(line, sizeof line, "balance: %d seeds x %d levels in %.1f s, %d at once",
                options.seeds, options.levels, seconds, played.mostAtOnce);
  out << line;
  // Fewer seeds than jobs, or failed starts, keep the peak below the limit: 8 seeds with --jobs 16
  // print `8 at once (--jobs 16)`.
  if (played.mostAtOnce < options.jobs) out << " (--jobs " << options.jobs << ")";
  out << "\n";
  if (written)
    out << "report: " << (options.out / "balance.md").string() << ", balance.csv, " << kChart
        << "\n";
  for (const StageSummary& stage : SummariseStages(runs))
    if (!stage.verdict.empty()) out << "look at " << stage.stage << ": " << stage.verdict << "\n";
  for (const ProgressionGoal& goal : MeasureProgression(runs))
    out << "goal " << goal.State() << ": " << goal.goal << ": " << goal.figure << "\n";
  if (failed)
    err << "knockline balance: " << failed << (failed == 1 ? " run" : " runs")
        << " did not play every level; the report lists " << (failed == 1 ? "it" : "them") << "\n";
  // Verdicts and missed goals are advice and leave the code at 0; an unwritten file or a failed
  // run makes it 1.
  return written && !failed ? 0 : 1;
}
