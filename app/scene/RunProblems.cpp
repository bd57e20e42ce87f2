/*
 * Sums up a finished run: lost writes are noted while the scene still exists, the log's tally is
 * kept later, and Report joins both into one verdict.
 */
#include "app/scene/RunProblems.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "app/scene/GameScene.h"
#include "engine/sdk/Sdk.h"
#include "game/analytics/EventJournalSender.h"
#include "game/profile/PlayerProfile.h"

namespace {

std::string Counted(long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

void RunProblems::NoteFiles(const GameScene& scene) {
  // With no sender, or no journal in it, this stays null and counts as no lost write.
  const engine::JsonLinesJournal* events =
      scene.eventJournalSender ? scene.eventJournalSender->Journal() : nullptr;
  _filesLost = PlayerProfile::AnySaveFailed() || (events && events->WriteFailed()) ||
               engine::Sdk::Journal().Journal().WriteFailed();
}

bool RunProblems::Report(std::ostream& err, bool onlyIfFailed) const {
  const bool failed = _filesLost || _log.errors > 0;
  // Lost files alone fail the run but print nothing, as the line needs a logged warning or error.
  // With onlyIfFailed, 2 warnings and 0 errors print nothing and return false.
  if (_log.warnings + _log.errors > 0 && (failed || !onlyIfFailed)) {
    std::string first = _log.first;
    std::replace(first.begin(), first.end(), '\n', ' ');  // one line, whatever the message
    err << Counted(_log.warnings, "warning", "warnings") << ", "
        << Counted(_log.errors, "error", "errors") << "; the first: " << first << "\n";
  }
  return failed;
}
