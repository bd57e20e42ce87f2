#include "framework/utility/lookups/AssetLookupExt.h"

#include "engine/core/Log.h"
#include "engine/core/StaticService.h"
#include "engine/core/Weak.h"
#include "framework/services/FrameworkServices.h"

namespace Persistence::Data {
namespace {

// Object ids are handed out afresh after a reset, so the registration must not outlive it.
struct Registered {
  static constexpr engine::ServiceKey kService = kFrameworkServices.Key("AssetLookupExt");
  engine::Weak<AssetLookup> instance;
  void Reset() { instance = {}; }
};

engine::Weak<AssetLookup>& Held() { return engine::StaticService<Registered>::Get().instance; }

}  // namespace

AssetLookup* AssetLookupExt::Instance() { return Held().Get(); }

void AssetLookupExt::SetInstance(AssetLookup* lookupInstance) { Held() = lookupInstance; }

AssetLookup* AssetLookupExt::CheckedInstance() {
  AssetLookup* instance = Instance();
#ifndef NDEBUG
  if (!instance)
    engine::Log::Error("TemplateLookup:: Instance not found. Make sure it exists in the scene");
#endif
  return instance;
}

}  // namespace Persistence::Data
