#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// The least a signal can be: a vector of non-owning delegates (a function and its context),
// called in order. No handles, no ownership, no snapshot: the floor our signal is measured
// against.
class DelegateList {
 public:
  struct Delegate {
    void (*call)(void* context, const int& value);
    void* context;
    bool operator==(const Delegate&) const = default;
  };

  void Connect(Delegate delegate) { _delegates.push_back(delegate); }
  void Disconnect(Delegate delegate) {
    const auto it = std::find(_delegates.begin(), _delegates.end(), delegate);
    if (it != _delegates.end()) _delegates.erase(it);
  }
  void Emit(const int& value) const {
    for (const Delegate& d : _delegates) d.call(d.context, value);
  }

 private:
  std::vector<Delegate> _delegates;
};

}  // namespace bench
