#include "tests/support/game/ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

ProgramRun RunProgram(const std::string& program, const std::string& arguments,
                      const std::filesystem::path& scratch) {
  const std::filesystem::path out = scratch / "stdout";
  const std::filesystem::path err = scratch / "stderr";
  // Without the caller's display, so a run plays headless (as in CI) unless the test starts
  // its own display (xvfb-run), whatever desktop the tests run on.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + Quoted(program) + " " +
                              arguments + " >" + Quoted(out.string()) +
                              " 2>" + Quoted(err.string()) + " </dev/null";
  const int status = std::system(command.c_str());
  ProgramRun run;
  if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.out = Slurp(out);
  run.err = Slurp(err);
  return run;
}
