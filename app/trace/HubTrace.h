#pragma once

#include <ostream>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/signals/Signal.h"

// Writes every publication of every hub signal to `out` as one JSON line, in the order of
// publication: {"frame": N, "signal": "LevelComplete"}, with "value" for the payloads that
// have one (numbers, flags, texts, levels; a body as its level, a list of bodies as their
// levels). A link the game asks the desktop to open (the store page) is a line too, among
// them in its order: {"frame": N, "link": "market://details?id=..."}; whether it opened is
// left out, as it depends on the host and not on the run. Nothing in a line depends on the machine or the wall clock, so identical runs
// write identical traces.
//
// Subscribe it before anything else subscribes (a start-up hook installed first): a signal's
// handlers may publish others, and only the first subscriber hears a publication before
// the publications it causes.
class HubTrace {
 public:
  explicit HubTrace(std::ostream& out) : _out(out) {}
  HubTrace(const HubTrace&) = delete;
  HubTrace& operator=(const HubTrace&) = delete;

  void Subscribe();
  void Unsubscribe() { _subscriptions.clear(); }

 private:
  template <class... Payload>
  void Watch(Signal<Payload...>& signal, const char* name);

  std::ostream& _out;
  std::vector<engine::Subscription> _subscriptions;
};
