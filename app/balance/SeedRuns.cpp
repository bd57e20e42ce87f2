/*
 * Plays each seed in a child process of its own and gathers what it wrote. RunSeeds fills the free
 * places with Start, blocks until some child ends, hands its exit status to Collect and goes round
 * again. The map from process id to Running ties an ended child back to its seed and folder.
 * Trouble with a single run becomes text in its SeedRun::problem and the others go on, while
 * failing to clear the old folders throws out of RunSeeds before anything starts.
 */
#include "app/balance/SeedRuns.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <system_error>

#include "engine/core/Platform.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Running {
  std::size_t index;  // into the plan's seeds
  fs::path folder;
  std::chrono::steady_clock::time_point start;
};

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// Starts one run with its output in files of its folder; returns its process id, or 0 with
// `problem` saying why it could not start.
pid_t Start(const SeedRunsPlan& plan, std::uint32_t seed, const fs::path& folder,
            std::string& problem) {
  // The error_code form keeps a failure here with this one run; an exception would abandon the
  // children already playing.
  std::error_code error;
  fs::create_directories(folder / "data", error);
  if (error) {
    problem = "cannot make " + (folder / "data").string() + ": " + error.message();
    return 0;
  }
  std::vector<std::string> words = {plan.program.string(),
                                    "--headless",
                                    "--autoplay",
                                    std::to_string(plan.levels),
                                    "--seed",
                                    std::to_string(seed),
                                    "--data-dir",
                                    (folder / "data").string(),
                                    "--level-report",
                                    (folder / "levels.jsonl").string()};
  if (!plan.content.empty()) words.insert(words.end(), {"--content", plan.content.string()});
  // These pointers lead into `words`, so that list must be complete first: a later insert could
  // move the strings.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  if constexpr (!engine::Platform::kStartsPrograms) {
    problem = "cannot start " + plan.program.string() + ": this platform starts no programs";
    return 0;
  } else {
    const std::string out = (folder / "out.txt").string(), err = (folder / "err.txt").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Input comes from /dev/null, so a child that reads it meets the end of the file and not the
    // user's terminal.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // The error comes back as the return value, not in errno, hence strerror(failed) below.
    // argv[0] is taken as a path, with no search of PATH.
    const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) {
      problem = "cannot start " + plan.program.string() + ": " + std::strerror(failed);
      return 0;
    }
    return pid;
  }
}

// The level records the run wrote, and what was wrong with its end.
void Collect(const SeedRunsPlan& plan, const fs::path& folder, int status, SeedRun& run) {
  const fs::path records = folder / "levels.jsonl";
  std::ifstream in(records);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) try {
      run.levels.push_back(ParseLevelRecord(line));
    } catch (const LevelRecordError& e) {
      // The records before the bad line are kept, and the exit status is not looked at.
      run.problem = records.string() + ": line " + std::to_string(number) + ": " + e.what();
      return;
    }
  const fs::path errors = folder / "err.txt";
  // An exit code has meaning only after a normal exit, so the signal is tested first. Exit code 0
  // is not enough either: 5 records for 12 levels is still a problem.
  if (WIFSIGNALED(status))
    run.problem = "killed by signal " + std::to_string(WTERMSIG(status));
  else if (WEXITSTATUS(status) != 0)
    run.problem = "exit code " + std::to_string(WEXITSTATUS(status));
  else if (static_cast<int>(run.levels.size()) < plan.levels)
    run.problem = "it ended " + std::to_string(run.levels.size()) + " of " +
                  std::to_string(plan.levels) + " levels";
  if (run.problem.empty()) return;
  const std::string first = FirstLine(errors);
  run.problem += first.empty() ? " (" + errors.string() + " is empty)"
                               : ": " + first + " (all in " + errors.string() + ")";
}

bool IsRunFolder(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  // `seed-12` matches, `seed-1b` and `seed-` do not; the length test is there for the last, whose
  // empty tail would pass the digit search.
  return entry.is_directory() && name.size() > 5 && name.starts_with("seed-") &&
         name.find_first_not_of("0123456789", 5) == std::string::npos;
}

// Only the folders the runs make: whatever else someone keeps there stays.
void RemoveEarlierRuns(const fs::path& folder) {
  // Gathered first, because it is unspecified whether a directory iterator notices removals made
  // while it runs.
  std::vector<fs::path> earlier;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (IsRunFolder(entry)) earlier.push_back(entry.path());
  for (const fs::path& run : earlier) fs::remove_all(run);
}

}  // namespace

SeedRuns RunSeeds(const SeedRunsPlan& plan, std::ostream& progress) {
  // Must come before the first start, or a levels.jsonl left by an earlier report could be read as
  // this one's.
  RemoveEarlierRuns(plan.folder);
  SeedRuns result;
  std::vector<SeedRun>& runs = result.runs;
  // Sized once up front, so slot i belongs to plan.seeds[i] whatever order the runs end in, and
  // the references taken below stay valid.
  runs.resize(plan.seeds.size());
  std::map<pid_t, Running> running;
  std::size_t next = 0;
  while (next < plan.seeds.size() || !running.empty()) {
    // plan.jobs must be at least 1, or nothing would start and the outer loop would not end.
    while (next < plan.seeds.size() && static_cast<int>(running.size()) < plan.jobs) {
      // Taken off the queue even if the start fails, so a seed is tried once; a failed start takes
      // up no place among the running.
      const std::size_t index = next++;
      SeedRun& run = runs[index];
      run.seed = plan.seeds[index];
      const fs::path folder = plan.folder / ("seed-" + std::to_string(run.seed));
      if (const pid_t pid = Start(plan, run.seed, folder, run.problem))
        running.emplace(pid, Running{index, folder, std::chrono::steady_clock::now()});
      else
        progress << "seed " << run.seed << ": " << run.problem << std::endl;
    }
    if (running.empty()) continue;
    result.mostAtOnce = std::max(result.mostAtOnce, static_cast<int>(running.size()));
    int status = 0;
    // -1 takes whichever child of this process ends first, so its place is refilled without
    // waiting for slower ones.
    const pid_t pid = ::waitpid(-1, &status, 0);
    if (pid < 0 && errno == EINTR) continue;
    if (pid < 0) {  // the runs cannot be waited for: none of them can be trusted to end
      for (const auto& [lost, what] : running)
        runs[what.index].problem = std::string("cannot wait for it: ") + std::strerror(errno);
      // Seeds not yet started still get their number, so the report can name them.
      for (; next < plan.seeds.size(); ++next) {
        runs[next].seed = plan.seeds[next];
        runs[next].problem = "not run";
      }
      break;
    }
    const auto found = running.find(pid);
    if (found == running.end()) continue;  // not one of the runs
    SeedRun& run = runs[found->second.index];
    Collect(plan, found->second.folder, status, run);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - found->second.start)
            .count();
    char line[96];
    std::snprintf(line, sizeof line, "seed %u: %zu levels in %.1f s", run.seed, run.levels.size(),
                  seconds);
    progress << line << (run.problem.empty() ? "" : "; " + run.problem) << std::endl;
    // Comes last, as `found` supplies the folder and start time above; erasing frees the place for
    // the next seed.
    running.erase(found);
  }
  return result;
}
