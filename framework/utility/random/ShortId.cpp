/*
 * Builds random text ids from a character pool and a generator that sit together in one shared
 * state behind a mutex. The Generate overloads all end in the three-argument one, which checks the
 * length, then draws one character at a time under the lock. SetCharacters, SetSeed and Reset swap
 * the pool or the generator under that same lock, so an id is drawn wholly from the old settings
 * or wholly from the new.
 */
#include "framework/utility/random/ShortId.h"

#include <cctype>
#include <mutex>
#include <stdexcept>

#include "engine/core/StaticService.h"
#include "framework/services/FrameworkServices.h"
#include "framework/utility/random/CRandom.h"

namespace Utility {
namespace {

constexpr int kMinLength = 7;
constexpr int kMinPoolSize = 20;

std::string DefaultPool() { return std::string(ShortId::Smalls) + std::string(ShortId::Bigs); }

struct State {
  static constexpr engine::ServiceKey kService = kFrameworkServices.Key("ShortId");
  std::mutex threadLock;
  CRandom random;
  std::string pool = DefaultPool();
  // The mutex makes this struct unassignable, so the members are renewed one by one in
  // ShortId::Reset, which takes the lock itself.
  void Reset() { ShortId::Reset(); }
};

State& Shared() { return engine::StaticService<State>::Get(); }

}  // namespace

std::string ShortId::Generate(bool useNumbers, bool useSpecial, int length) {
  if (length < kMinLength) {
    throw std::invalid_argument("ShortId:: The specified length of " + std::to_string(length) +
                                " is less than the lower limit of 7.");
  }
  State& state = Shared();
  const std::lock_guard lock(state.threadLock);
  // Works on a copy, so the added digits and specials do not stay in the shared pool for later
  // calls.
  std::string pool = state.pool;
  if (useNumbers) pool += Numbers;
  if (useSpecial) pool += Specials;
  std::string id(static_cast<std::size_t>(length), ' ');
  // The upper bound is exclusive: the default pool of 50 gives indices 0 to 49. A character listed
  // twice is drawn twice as often.
  for (char& c : id)
    c = pool[static_cast<std::size_t>(state.random.Range(0, static_cast<int>(pool.size())))];
  return id;
}

std::string ShortId::Generate(bool useNumbers, bool useSpecial) {
  // The inner scope releases the lock before the call below, which locks the same non-recursive
  // mutex again and would otherwise deadlock.
  int length = 0;
  {
    State& state = Shared();
    const std::lock_guard lock(state.threadLock);
    length = state.random.Range(kMinLength, 15);
  }
  return Generate(useNumbers, useSpecial, length);
}

std::string ShortId::Generate(int length) { return Generate(false, true, length); }

void ShortId::SetCharacters(std::string_view characters) {
  std::string kept;
  // std::isspace is undefined for negative values other than EOF, hence the cast for characters
  // above 127.
  for (const char c : characters)
    if (!std::isspace(static_cast<unsigned char>(c))) kept.push_back(c);
  if (kept.empty())
    throw std::invalid_argument("ShortId:: The replacement characters must not be null or empty.");
  if (kept.size() < kMinPoolSize) {
    throw std::logic_error(
        "ShortId:: The replacement characters must be at least 20 letters in length and without "
        "whitespace.");
  }
  State& state = Shared();
  const std::lock_guard lock(state.threadLock);
  state.pool = std::move(kept);
}

void ShortId::SetSeed(std::int32_t seed) {
  State& state = Shared();
  const std::lock_guard lock(state.threadLock);
  state.random = CRandom(seed);
}

void ShortId::Reset() {
  State& state = Shared();
  const std::lock_guard lock(state.threadLock);
  state.random = CRandom();
  state.pool = DefaultPool();
}

}  // namespace Utility
