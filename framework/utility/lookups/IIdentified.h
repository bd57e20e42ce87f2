#pragma once

#include <string>

namespace Utility::Lookups {

// Something a lookup can find by a text id. Its resource id is its position in the lookup
// that indexed it. The id is read through ItemId(): Id() is taken by every engine object
// (its registry id), and identified items are engine objects.
class IIdentified {
 public:
  virtual ~IIdentified() = default;

  virtual const std::string& ItemId() const = 0;
  virtual int ResourceId() const = 0;
  virtual void SetResourceId(int resourceId) = 0;
};

}  // namespace Utility::Lookups
