#pragma once

#include <string_view>

#include "framework/update/IdentitySet.h"
#include "framework/update/UpdateLog.h"

// One call list of an update system with its two request buffers. Starts and stops only
// record the request, so callbacks may start and stop members (themselves included) while
// the list is walked; the last request before the next pass wins, and the pass applies the
// removals before the insertions.
template <class T>
struct UpdateList {
  IdentitySet<T> members;
  IdentitySet<T> insertBuffer;
  IdentitySet<T> removeBuffer;

  void Start(T& member) {
    insertBuffer.Insert(&member);
    removeBuffer.Erase(&member);
  }

  void Stop(T& member) {
    removeBuffer.Insert(&member);
    insertBuffer.Erase(&member);
  }

  // One pass: the buffered requests, then call(member) for every member. A member whose call
  // throws is logged with failurePrefix and put in the remove buffer; the pass goes on.
  template <class Call>
  void Pass(std::string_view failurePrefix, Call&& call) {
    ApplyRequests();
    members.ForEach([&](T* member) {
      try {
        call(member);
      } catch (...) {
        UpdateLog::UnhandledFailure(failurePrefix, *member);
        removeBuffer.Insert(member);
      }
    });
  }

  // The first steps of every pass.
  void ApplyRequests() {
    removeBuffer.ForEach([this](T* member) { members.Erase(member); });
    removeBuffer.Clear();
    insertBuffer.ForEach([this](T* member) { members.Insert(member); });
    insertBuffer.Clear();
  }

  // Drops a member that is being destroyed from the list and both buffers. True when it was
  // still registered, that is started and not stopped since.
  bool Forget(const T& member) {
    const bool registered = insertBuffer.Contains(&member) ||
                            (members.Contains(&member) && !removeBuffer.Contains(&member));
    members.Erase(&member);
    insertBuffer.Erase(&member);
    removeBuffer.Erase(&member);
    return registered;
  }

  void Clear() {
    members.Clear();
    insertBuffer.Clear();
    removeBuffer.Clear();
  }
};
