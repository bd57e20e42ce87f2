/*
 * Keeps named calls in one list sorted by due time, which RunDue walks from the front until it
 * meets a call that is not due yet. Cancelling marks entries as done, and the marked ones are
 * erased outside the walk, because erasing during it would shift the entries under its index.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/FailureText.h"
#include "engine/core/Log.h"

namespace engine {

DelayedCalls& DelayedCalls::Instance() {
  static DelayedCalls calls;
  return calls;
}

void DelayedCalls::Add(Component& owner, std::string_view name, float due,
                       std::function<void()> call) {
  // A NaN would break the order by due time, and with it every call queued behind it.
  assert(!std::isnan(due) &&
         "Invoke: the delay is not a number; give seconds, 0 for the next frame");
  // The growing sequence breaks ties: of two calls due at 2.0, the one added first runs first.
  Call entry{&owner, std::string(name), due, ++_lastSequence, std::move(call), false};
  auto at = std::upper_bound(_calls.begin(), _calls.end(), entry, [](const Call& a, const Call& b) {
    return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
  });
  _calls.insert(at, std::move(entry));
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
  for (Call& c : _calls)
    if (c.owner.Id() == owner.Id() && c.name == name) c.done = true;
  // During a pass the marked entry stays in the list, is skipped if the walk reaches it, and goes
  // in RunDue's closing erase.
  if (!_running) std::erase_if(_calls, [](const Call& c) { return c.done; });
}

void DelayedCalls::CancelAll(const Component& owner) {
  for (Call& c : _calls)
    if (c.owner.Id() == owner.Id()) c.done = true;
  if (!_running) std::erase_if(_calls, [](const Call& c) { return c.done; });
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
  return std::any_of(_calls.begin(), _calls.end(), [&](const Call& c) {
    return !c.done && c.owner.Id() == owner.Id() && c.name == name;
  });
}

void DelayedCalls::RunDue(float gameTime) {
  _running = true;
  // If this is 5, a call added during the pass gets 6 or more and is skipped below even when due;
  // it stays queued for the next pass.
  const std::uint64_t lastBeforePass = _lastSequence;
  // Calls added meanwhile are inserted after every due one (their due time is not earlier
  // and their sequence is larger), so walking by index stays valid.
  for (std::size_t i = 0; i < _calls.size() && _calls[i].due <= gameTime; ++i) {
    Call& c = _calls[i];
    if (c.done || c.sequence > lastBeforePass) continue;
    // Marked before running, so IsPending asked from inside the call says no; an entry whose owner
    // is gone is dropped by the same mark.
    c.done = true;
    Component* owner = c.owner.Get();
    if (!owner) continue;
    // The function is moved out because running it may add calls and reallocate the list, leaving
    // `c` dangling; the catch block therefore reads the name through the index.
    auto call = std::move(c.call);
    try {
      call();
    } catch (...) {
      Log::Error("Invoke:: Unhandled ex:: " + CurrentFailureText() + " in " +
                     std::string(owner->TypeName()) + "." + _calls[i].name,
                 owner);
    }
  }
  _running = false;
  std::erase_if(_calls, [](const Call& c) { return c.done; });
}

void DelayedCalls::Reset() {
  _calls.clear();
  _running = false;
}

}  // namespace engine
