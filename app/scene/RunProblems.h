#pragma once

#include <iosfwd>

#include "engine/core/Log.h"

struct GameScene;

// What a run went through without stopping: the warnings and errors of the engine log
// (counted whatever its output switch) and whether the profile or a journal lost a write. The
// game plays on through all of them; the run's end tells them.
class RunProblems {
 public:
  // Notes whether a save or a journal entry failed: after the game quit, before it goes.
  void NoteFiles(const GameScene& scene);
  // Keeps the log's count: after the game went, before the services are reset.
  void NoteLog() { _log = engine::Log::Tally(); }

  bool FilesLost() const { return _filesLost; }

  // "N warnings, M errors; the first: TEXT" on `err` when the log had any (a count of one in
  // the singular), or, with `onlyIfFailed` (a window, whose own notices already showed its
  // warnings), only when the run failed. True when the run failed: a save or journal entry
  // was not written, or an error was logged; warnings alone do not fail it.
  bool Report(std::ostream& err, bool onlyIfFailed = false) const;

 private:
  bool _filesLost = false;
  engine::LogTally _log;
};
