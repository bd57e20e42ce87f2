/*
 * Steps coroutines in three independent phases, each with its own runner and run counter. A
 * routine is resumed only in a run later than the one it was added or last parked in. Stopping or
 * finishing just marks its entry; Compact later destroys the coroutine frame, once that phase has
 * no run in progress, so a routine can stop itself or another in mid-run.
 */
#include "engine/core/MicroRoutines.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FailureText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// One runner per phase: whatever a micro-routine awaits, it resumes at its phase's next run.
class PhaseRunner final : public RoutineRunner {
 public:
  struct Entry {
    std::uint64_t id = 0;
    Routine::Handle handle;
    // Value of serial when the routine was added or last awaited.
    std::uint64_t parkedAt = 0;
    bool stopped = false;
  };

  // Held by pointer so that an Entry keeps its address when a running routine starts another and
  // the vector grows.
  std::vector<std::unique_ptr<Entry>> entries;
  std::uint64_t serial = 0;
  // Runs of this phase now in progress; entries may be erased only at zero.
  int depth = 0;

  // Both arguments are ignored, which is why any kind of wait lasts until the phase's next run.
  void Park(std::uint64_t, Wait) override {
    if (_running) _running->parkedAt = serial;
  }

  void Add(std::uint64_t id, Routine::Handle handle) {
    handle.promise().runner = this;
    handle.promise().id = id;
    // Added between runs with serial at 4, it is resumed by run 5; added during run 5, it waits
    // for run 6.
    entries.push_back(std::make_unique<Entry>(Entry{id, handle, serial, false}));
  }

  void Run() {
    const std::uint64_t now = ++serial;
    ++depth;
    // Routines started during this run land beyond count and are not visited.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry& e = *entries[i];
      if (e.stopped || e.parkedAt >= now) continue;
      _running = &e;
      e.handle.resume();
      _running = nullptr;
      if (e.handle.done()) {
        e.stopped = true;
        if (auto error = e.handle.promise().error)
          Log::Error("MicroRoutines:: Unhandled ex:: " + FailureText(error));
      }
    }
    --depth;
    if (depth == 0) Compact();
  }

  void Compact() {
    std::erase_if(entries, [](const std::unique_ptr<Entry>& e) {
      if (!e->stopped) return false;
      // The runner owns the coroutine frame, so it must be destroyed before the entry goes.
      e->handle.destroy();
      return true;
    });
  }

 private:
  Entry* _running = nullptr;
};

struct MicroState {
  PhaseRunner phases[3];
  std::uint64_t lastId = 0;
};

MicroState& State() {
  static MicroState state;
  return state;
}

// Ids are shared by the three phases, so at most one entry matches. It may be a stopped one still
// waiting for Compact, hence the extra check in IsRunning.
PhaseRunner::Entry* Find(std::uint64_t id) {
  for (PhaseRunner& p : State().phases)
    for (auto& e : p.entries)
      if (e->id == id) return e.get();
  return nullptr;
}

}  // namespace

RoutineHandle MicroRoutines::Start(MicroPhase phase, Routine routine) {
  MicroState& s = State();
  const std::uint64_t id = ++s.lastId;
  // Release hands the coroutine over to the runner, which destroys it in Compact.
  s.phases[static_cast<int>(phase)].Add(id, routine.Release());
  return RoutineHandle{id};
}

void MicroRoutines::Stop(RoutineHandle handle) {
  if (auto* e = Find(handle.id)) e->stopped = true;
  for (PhaseRunner& p : State().phases)
    if (p.depth == 0) p.Compact();
}

bool MicroRoutines::IsRunning(RoutineHandle handle) {
  const auto* e = Find(handle.id);
  return e && !e->stopped;
}

void MicroRoutines::Run(MicroPhase phase) { State().phases[static_cast<int>(phase)].Run(); }

void MicroRoutines::Reset() {
  for (PhaseRunner& p : State().phases) {
    for (auto& e : p.entries) e->stopped = true;
    p.depth = 0;
    p.Compact();
  }
}

}  // namespace engine
