#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Identity of a live engine object. A destroyed object's id never resolves again: its slot's
// generation moves on, so stale ids answer "gone" instead of dangling.
struct ObjectId {
  std::uint32_t index = 0;  // 0 is "no object"
  std::uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of scene objects and components: a name and a registry slot.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return _id; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 protected:
  explicit Object(std::string name);

 private:
  ObjectId _id;
  std::string _name;
};

// The live object behind an id, or nullptr once it has been destroyed. Constant time.
Object* ResolveObject(ObjectId id);

// Number of live engine objects; used by tests to show that teardown leaves nothing behind.
std::size_t LiveObjectCount();

}  // namespace engine
