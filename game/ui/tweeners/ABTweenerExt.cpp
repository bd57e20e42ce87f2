/*
 * Forwards one command to each tweener of a list through a shared loop, which resolves the weak
 * reference just before the call.
 */
#include "game/ui/tweeners/ABTweenerExt.h"

#include <stdexcept>
#include <string>

namespace {

// The check is made per element, not up front: if index 2 is missing, tweeners 0 and 1 have
// already received the command when this throws.
template <class Call>
void ForEach(const ABTweenerExt::List& tweeners, Call call) {
  for (std::size_t i = 0; i < tweeners.size(); ++i) {
    ABTweener* tweener = tweeners[i].Get();
    if (!tweener)
      throw std::logic_error("ABTweenerExt:: tweener " + std::to_string(i) +
                             " of the list is missing");
    call(*tweener);
  }
}

}  // namespace

void ABTweenerExt::Stop(const List& tweeners) {
  ForEach(tweeners, [](ABTweener& t) { t.Stop(); });
}
void ABTweenerExt::ForceA(const List& tweeners) {
  ForEach(tweeners, [](ABTweener& t) { t.ForceA(); });
}
void ABTweenerExt::ForceB(const List& tweeners) {
  ForEach(tweeners, [](ABTweener& t) { t.ForceB(); });
}
void ABTweenerExt::DoA(const List& tweeners) {
  ForEach(tweeners, [](ABTweener& t) { t.DoA(); });
}
void ABTweenerExt::DoB(const List& tweeners) {
  ForEach(tweeners, [](ABTweener& t) { t.DoB(); });
}
