#include "framework/pooling/IGenericPoolElement.h"

#include <stdexcept>
#include <string>

#include "engine/core/TypeName.h"
#include "framework/pooling/GenericPool.h"
#include "framework/pooling/PoolingExt.h"

IGenericPoolElement::~IGenericPoolElement() {
  // An element that was never created (its object never became active) gets no OnDestroy;
  // leaving its pool here keeps every pool free of freed elements.
  if (GenericPool* pool = GenericPool::Find(_poolRef)) pool->RemoveFromPool(*this);
}

void IGenericPoolElement::OnObjectDestroyed() { PoolingExt::RemoveFromPool(*this); }

void IGenericPoolElement::ThrowNotOfType(const std::type_info& type) const {
  throw std::logic_error("PoolingExt:: " + std::string(TypeName()) + " (" + sceneObject().Name() +
                         ") is not a " + engine::FullTypeName(type) +
                         ": each template's pool is asked for its element's own type");
}
