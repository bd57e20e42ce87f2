#pragma once

#include <cstddef>
#include <latch>
#include <thread>
#include <vector>

namespace testsupport {

// Runs work(i) for each i in [0, count), each on a thread of its own, all released at the same
// moment so that first uses and other races really overlap. Returns when every one is done.
template <class Work>
void RunOnThreadsAtOnce(std::size_t count, Work work) {
  std::latch start(static_cast<std::ptrdiff_t>(count));
  std::vector<std::thread> threads;
  threads.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    threads.emplace_back([&start, &work, i] {
      start.arrive_and_wait();
      work(i);
    });
  }
  for (auto& thread : threads) thread.join();
}

}  // namespace testsupport
