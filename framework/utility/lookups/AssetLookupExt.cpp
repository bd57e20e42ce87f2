#include "framework/utility/lookups/AssetLookupExt.h"

#include "engine/core/Log.h"
#include "engine/core/StaticServices.h"
#include "engine/core/Weak.h"

namespace Persistence::Data {
namespace {

engine::Weak<AssetLookup> s_instance;

void ResetInstance() { s_instance = {}; }

}  // namespace

AssetLookup* AssetLookupExt::Instance() { return s_instance.Get(); }

void AssetLookupExt::SetInstance(AssetLookup* lookupInstance) {
  // Object ids are handed out afresh after a reset, so the registration must not outlive it.
  engine::RegisterStaticReset(&ResetInstance);
  s_instance = lookupInstance;
}

AssetLookup* AssetLookupExt::CheckedInstance() {
  AssetLookup* instance = s_instance.Get();
#ifndef NDEBUG
  if (!instance)
    engine::Log::Error("TemplateLookup:: Instance not found. Make sure it exists in the scene");
#endif
  return instance;
}

}  // namespace Persistence::Data
