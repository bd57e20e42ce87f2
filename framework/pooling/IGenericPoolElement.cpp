#include "framework/pooling/IGenericPoolElement.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/pooling/GenericPool.h"
#include "framework/pooling/PoolingExt.h"

IGenericPoolElement::~IGenericPoolElement() {
  // An element that was never created (its object never became active) gets no OnDestroy;
  // leaving its pool here keeps every pool free of freed elements.
  if (GenericPool* pool = GenericPool::Find(_poolRef)) pool->RemoveFromPool(*this);
}

void IGenericPoolElement::OnObjectDestroyed() { PoolingExt::RemoveFromPool(*this); }

void IGenericPoolElement::ThrowNotOfType(const char* mangledTypeName) const {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangledTypeName, nullptr, nullptr, &status), &std::free);
  throw std::logic_error("PoolingExt:: " + std::string(TypeName()) + " (" + sceneObject().Name() +
                         ") is not a " + (status == 0 ? demangled.get() : mangledTypeName) +
                         ": each template's pool is asked for its element's own type");
}
