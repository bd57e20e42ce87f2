#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Template.h"
#include "framework/pooling/IGenericPoolElement.h"

// The pool of one template: the copies handed out and the copies waiting, inactive, to be
// handed out again. Taking and returning are constant time and allocate nothing once the
// lists have grown to the pool's size.
class GenericPool {
 public:
  explicit GenericPool(const engine::Template& source);
  virtual ~GenericPool();
  GenericPool(const GenericPool&) = delete;
  GenericPool& operator=(const GenericPool&) = delete;

  const engine::Template& Template() const { return *_template; }
  // Unique among the pools alive in the process; elements name their pool by it (PoolRef).
  std::int32_t Id() const { return _id; }

  // Handed out. Returns swap-remove, so the order is not that of handing out.
  const std::vector<IGenericPoolElement*>& InUseElements() const { return _inUse; }
  // Waiting. The back is handed out next: the most recently returned element goes first, so
  // runs replay the same way.
  const std::vector<IGenericPoolElement*>& AvailableElements() const { return _available; }

  bool HasAvailableElements() const { return !_available.empty(); }
  std::int32_t AvailableElementsCount() const {
    return static_cast<std::int32_t>(_available.size());
  }
  bool HasInUseElements() const { return !_inUse.empty(); }
  std::int32_t GetTotalObjectCount() const {
    return static_cast<std::int32_t>(_inUse.size() + _available.size());
  }

  // Moves the most recently returned element to the in-use list and returns it. Elements
  // whose object is already being destroyed are dropped on the way; nullptr when that leaves
  // nothing.
  IGenericPoolElement* PoolFirst();

  // Destroys the copies of available elements until objCount remain, the ones returned
  // longest ago first. Nothing happens for objCount 0 or less.
  virtual void TrimTo(std::int32_t objCount);

  // A new copy: owned by this pool (PoolRef) and handed out.
  void AddToPool(IGenericPoolElement& element);
  // Back to waiting; returning an element that already waits changes nothing. The object is
  // neither moved nor deactivated: the element's Decommission did that.
  void ReturnToPool(IGenericPoolElement& element);
  // Forgets the element (it is being destroyed); nothing when it is in neither list.
  void RemoveFromPool(IGenericPoolElement& element);
  // Decommissions every handed-out element once, then empties the in-use list. Elements that
  // hand themselves back during the walk end up waiting; the others in neither list.
  void ForceDecommissionAll();

  // The live pool with this id, or nullptr.
  static GenericPool* Find(std::int32_t id);

 private:
  static bool Holds(const std::vector<IGenericPoolElement*>& list,
                    const IGenericPoolElement& element);
  static void Push(std::vector<IGenericPoolElement*>& list, IGenericPoolElement& element);
  static void SwapRemove(std::vector<IGenericPoolElement*>& list, IGenericPoolElement& element);
  static void Renumber(std::vector<IGenericPoolElement*>& list, std::size_t from);

  const engine::Template* _template;
  std::int32_t _id;
  std::vector<IGenericPoolElement*> _inUse;
  std::vector<IGenericPoolElement*> _available;
  std::vector<IGenericPoolElement*> _elementBuffer;  // scratch of ForceDecommissionAll
  bool _decommissioning = false;
};
