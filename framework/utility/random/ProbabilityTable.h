#pragma once

#include <concepts>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "framework/utility/random/CRandom.h"
#include "framework/utility/text/TypeName.h"

namespace Utility::Probability {

// A weighted table: Roll picks an item with probability chance / total. Items keep the order
// they were added in. Not safe for concurrent use.
template <class T>
class ProbabilityTable {
 public:
  // A chance of exactly 0 is ignored with a warning. Items are keyed by the running total of
  // chances, so an item added with a negative chance can replace an earlier one.
  void Add(float chance, T item) {
    if (chance == 0.f) {
      engine::Log::Warning("ProbabilityTable<" + FullTypeName<T>() + ">:: Ignoring item " +
                           ItemText(item) + " because it has zero chance");
      return;
    }
    _sum += chance;
    _table.insert_or_assign(_sum, std::move(item));
  }

  // The first item whose running total reaches a roll in [0, total); on an empty table an
  // error line and T{}.
  T Roll(CRandom& rnd) const {
    const float r = rnd.Range(0.f, _sum);
    const auto it = _table.lower_bound(r);
    if (it == _table.end()) {
      engine::Log::Error("ProbabilityTable<" + FullTypeName<T>() + ">:: Table is empty");
      return T{};
    }
    return it->second;
  }

  void Clear() {
    _table.clear();
    _sum = 0.f;
  }

 private:
  static std::string ItemText(const T& item) {
    if constexpr (requires(std::ostream & out) { out << item; }) {
      std::ostringstream text;
      text << item;
      return text.str();
    } else {
      return FullTypeName<T>();
    }
  }

  std::map<float, T> _table;  // running total up to and including the item -> item
  float _sum = 0.f;
};

}  // namespace Utility::Probability
