#pragma once

#include <vector>

#include "engine/core/Weak.h"
#include "game/ui/tweeners/ABTweener.h"

// The caller contract on a whole list, element by element in list order. A missing element
// is a configuration error and throws, naming its index.
class ABTweenerExt {
 public:
  using List = std::vector<engine::Weak<ABTweener>>;

  static void Stop(const List& tweeners);
  static void ForceA(const List& tweeners);
  static void ForceB(const List& tweeners);
  static void DoA(const List& tweeners);
  static void DoB(const List& tweeners);
};
