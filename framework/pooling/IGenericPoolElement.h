#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"

// The component every pooled copy carries; the pools store and hand out this component.
// An element is always a component, so the contract derives from Component: sceneObject()
// and transform() come with it, and the pool can tell when the element is destroyed.
//
// PoolRef, IsCommissioned and UsesAutoPool are written by the pools only.
class IGenericPoolElement : public engine::Component {
 public:
  ~IGenericPoolElement() override;

  // Id of the pool that owns the element; 0 before any pool took it.
  std::int32_t PoolRef() const { return _poolRef; }
  void SetPoolRef(std::int32_t poolRef) { _poolRef = poolRef; }

  // True when the auto pooler's sweep may take the element back.
  virtual bool IsAvailable() const = 0;

  // True while the element is handed out.
  bool IsCommissioned() const { return _isCommissioned; }
  void SetIsCommissioned(bool commissioned) { _isCommissioned = commissioned; }

  // True when the element belongs to the auto pooler: it decides where PoolingExt sends the
  // element back.
  bool UsesAutoPool() const { return _usesAutoPool; }
  void SetUsesAutoPool(bool usesAutoPool) { _usesAutoPool = usesAutoPool; }

  // Makes the element live; the pooler calls it right after taking the element out.
  virtual void Commission() = 0;
  // Retires the element: deactivate, reset own state, then PoolingExt::ReturnToPool (or
  // TryReturnToPool).
  virtual void Decommission() = 0;
  // Runs when the element's object is destroyed. Forgets the element in its pool; an override
  // that does more calls this one too.
  virtual void OnObjectDestroyed();

  // The element as its concrete type; a pool asked for the wrong type throws std::logic_error.
  template <class T>
  T& As() {
    if (T* typed = dynamic_cast<T*>(this)) return *typed;
    ThrowNotOfType(typeid(T));
  }

 private:
  friend class GenericPool;

  // Final, so that no element can skip leaving its pool; per-element work goes into
  // OnObjectDestroyed.
  void OnDestroy() final { OnObjectDestroyed(); }

  [[noreturn]] void ThrowNotOfType(const std::type_info& type) const;

  std::int32_t _poolRef = 0;
  bool _isCommissioned = false;
  bool _usesAutoPool = false;
  std::size_t _poolSlot = 0;  // index in whichever of its pool's lists holds it
};
