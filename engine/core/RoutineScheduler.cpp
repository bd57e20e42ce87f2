/*
 * Runs component coroutines from one wait to the next. Start takes over the frame and runs it to
 * its first wait; a co_await reaches Park, which records the wait, and the Resume passes later run
 * the entries whose wait is over. Stopping an entry only marks it, and Compact frees marked frames
 * once _passDepth is back to 0. Each kind of pass has its own serial number, which keeps a routine
 * from being resumed twice in one pass.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FailureText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
RoutineScheduler& RoutineScheduler::Instance() {
  static RoutineScheduler scheduler;
  return scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  auto entry = std::make_unique<Entry>();
  entry->id = ++_lastId;
  entry->handle = routine.Release();
  entry->owner = &owner;
  entry->handle.promise().runner = this;
  entry->handle.promise().id = entry->id;
  Entry& ref = *entry;
  _entries.push_back(std::move(entry));
  const RoutineHandle handle{ref.id};
  ++_passDepth;  // keeps the entry in place while it runs to its first wait
  RunStep(ref);
  --_passDepth;
  if (_passDepth == 0) Compact();
  return handle;
}

void RoutineScheduler::RunStep(Entry& entry) {
  // A routine may start another while it runs, so the outer one is put back afterwards for its own
  // Park to find.
  Entry* outer = _running;
  _running = &entry;
  entry.handle.resume();
  _running = outer;
  if (entry.handle.done()) Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
  if (auto error = entry.handle.promise().error) {
    Component* owner = entry.owner.Get();
    Log::Error("Routine:: Unhandled ex:: " + FailureText(error) + " in " +
                   (owner ? std::string(owner->TypeName()) : std::string("a destroyed component")),
               owner);
  }
  entry.stopped = true;
}

void RoutineScheduler::Park(std::uint64_t routineId, Wait wait) {
  Entry* entry = (_running && _running->id == routineId) ? _running : Find(routineId);
  if (!entry) return;
  assert((wait.kind != WaitKind::Seconds || !std::isnan(wait.seconds)) &&
         "Seconds: the wait is not a number, so the routine would never resume");
  entry->wait = wait;
  // Seconds waits are checked by the frame pass, so they are stamped with that pass's serial.
  const auto kind =
      static_cast<int>(wait.kind == WaitKind::Seconds ? WaitKind::NextFrame : wait.kind);
  entry->parkedAt = _serial[kind];
  if (wait.kind == WaitKind::Seconds) entry->due = Time::GameTime() + wait.seconds;
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
  for (const auto& e : _entries)
    if (e->id == id) return e.get();
  return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle, const Component& owner) {
  Entry* e = Find(handle.id);
  assert((!e || e->owner.Id() == owner.Id()) &&
         "Component::StopRoutine: the routine belongs to another component; stop it through "
         "the component that started it");
  if (e) e->stopped = true;
  if (_passDepth == 0) Compact();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  const ObjectId id = owner.Id();
  for (auto& e : _entries)
    if (e->owner.Id() == id) e->stopped = true;
  if (_passDepth == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = Find(handle.id);
  return e && !e->stopped;
}

void RoutineScheduler::ResumePhysicsStep() { Resume(WaitKind::NextPhysicsStep, 0.f); }
void RoutineScheduler::ResumeFrame(float gameTime) { Resume(WaitKind::NextFrame, gameTime); }
void RoutineScheduler::ResumeEndOfFrame() { Resume(WaitKind::EndOfFrame, 0.f); }

void RoutineScheduler::Resume(WaitKind kind, float gameTime) {
  const int k = static_cast<int>(kind);
  // Raised before the walk: a routine that parks for this kind during pass 7 is stamped 7, fails
  // the parkedAt test there, and is first due in pass 8.
  const std::uint64_t serial = ++_serial[k];
  ++_passDepth;
  // Routines started during the pass are appended and are not due in it.
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Entries are held by pointer, so this reference stays valid when the resumed routine starts
    // others and the vector grows.
    Entry& e = *_entries[i];
    if (e.stopped || e.parkedAt >= serial) continue;
    // A Seconds wait of 0.5 parked at game time 2.0 is due at 2.5 and matches in the first later
    // frame pass whose time is at least that.
    const bool matches =
        e.wait.kind == kind ||
        (kind == WaitKind::NextFrame && e.wait.kind == WaitKind::Seconds && e.due <= gameTime);
    if (!matches) continue;
    if (!e.owner) {
      e.stopped = true;
      continue;
    }
    RunStep(e);
  }
  --_passDepth;
  if (_passDepth == 0) Compact();
}

void RoutineScheduler::Compact() {
  // Frames are freed only outside passes, so a routine that stops itself is never destroyed
  // while it runs.
  std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) {
    if (!e->stopped) return false;
    e->handle.destroy();
    return true;
  });
}

void RoutineScheduler::Reset() {
  for (auto& e : _entries) e->stopped = true;
  _running = nullptr;
  // Call this only between passes: with the depth forced to 0, Compact destroys every frame at
  // once.
  _passDepth = 0;
  Compact();
}

}  // namespace engine
