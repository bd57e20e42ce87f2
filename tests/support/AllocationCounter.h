#pragma once

#include <cstdint>
#include <utility>

namespace testsupport {

// Calls to the global operator new, in every form and on every thread, since the program
// started. Linking the counter replaces the global operators for the whole program, so only
// the programs that count link it. Read it before and after the work to measure.
std::uint64_t AllocationCount();

// While on, every allocation writes its call stack to standard error (without allocating), to
// show what allocates in a frame that should not. Link with -rdynamic for function names.
void SetAllocationBacktraces(bool on);

// The calls to operator new that `work` makes.
template <class Work>
std::uint64_t AllocationsDuring(Work&& work) {
  const std::uint64_t before = AllocationCount();
  std::forward<Work>(work)();
  return AllocationCount() - before;
}

}  // namespace testsupport
