#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/StaticService.h"
#include "framework/services/FrameworkServices.h"

namespace Utility {

// Whole numbers as decimal text, converted once: every later request of a number returns the
// same std::string object, so callers may compare by address and a hit allocates nothing.
// The returned reference stays valid until PurgeCache (or the test reset). Unbounded, no
// eviction. Main thread only.
class StringCache {
 public:
  StringCache() = delete;

  // The hit path is inline: one lookup, no call.
  static const std::string& GetString(std::int64_t value) {
    const auto& entries = Entries();
    const auto it = entries.find(value);
    return it != entries.end() ? it->second : Add(value);
  }
  // 32-bit and 64-bit requests of one number share one entry.
  static const std::string& CachedString(std::int32_t value) {
    return GetString(static_cast<std::int64_t>(value));
  }
  static const std::string& CachedString(std::int64_t value) { return GetString(value); }

  static const std::unordered_map<std::int64_t, std::string>& Cache() { return Entries(); }
  static void PurgeCache() { Entries().clear(); }

  // Bytes held, estimated: 4 per key and 2 per character (UTF-16 sized) of every text.
  static std::int32_t CalculateMemory();

 private:
  struct Texts {
    static constexpr engine::ServiceKey kService = kFrameworkServices.Key("StringCache");
    // Node-based on purpose: rehashing never moves a text, so handed-out references hold.
    std::unordered_map<std::int64_t, std::string> entries;
    void Reset() { entries.clear(); }
  };
  static std::unordered_map<std::int64_t, std::string>& Entries() {
    return engine::StaticService<Texts>::Get().entries;
  }
  static const std::string& Add(std::int64_t value);
};

}  // namespace Utility
