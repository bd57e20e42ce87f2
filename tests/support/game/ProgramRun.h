#pragma once

#include <filesystem>
#include <string>

// Runs the built program as a person at a shell would, its output captured in files of
// `scratch`. The arguments are given as shell words; quote paths with Quoted. The program
// never sees the caller's display (it plays headless) unless `program` starts one (xvfb-run).
struct ProgramRun {
  int exitCode = -1;  // -1: it did not exit normally
  std::string out;
  std::string err;
};

ProgramRun RunProgram(const std::string& program, const std::string& arguments,
                      const std::filesystem::path& scratch);
std::string Quoted(const std::string& word);  // single quotes for the shell
std::string Slurp(const std::filesystem::path& path);
