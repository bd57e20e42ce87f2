// knockline: the game. This form of the program checks content; playing comes later, with
// the same --content option. Exit codes: 0 done, 1 the content has problems, 2 wrong
// arguments.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/knockline/CheckContentCommand.h"
#include "app/knockline/ShippedContent.h"

namespace {

constexpr int kUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Knockline, a merge-and-run game.", "knockline"};
  bool checkContent = false;
  std::string content;
  app.add_flag("--check-content", checkContent,
               "Load and check the content, print a summary or every problem, and exit");
  app.add_option("--content", content, "Content folder to use instead of the shipped one")
      ->check(CLI::ExistingDirectory);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
    std::cerr << "knockline: " << e.what() << "\n\n" << app.help();
    return kUsage;
  }
  if (!checkContent) {
    std::cerr << "knockline: this version only checks content; give --check-content\n\n"
              << app.help();
    return kUsage;
  }
  const std::filesystem::path folder =
      content.empty() ? ShippedContent() : std::filesystem::path(content);
  return CheckContentCommand(folder, std::cout, std::cerr);
}
