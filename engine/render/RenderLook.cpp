/*
 * Holds the one look in force; Get returns a reference to the stored settings, which Set and Reset
 * overwrite in place, so a reference already held shows the new values.
 */
#include "engine/render/RenderLook.h"

#include "engine/core/EngineServices.h"
#include "engine/core/StaticService.h"

namespace engine {
namespace {

struct Look {
  static constexpr ServiceKey kService = kEngineServices.Key("RenderLook");
  RenderLookSettings settings;
  void Reset() { settings = RenderLookSettings{}; }
};

RenderLookSettings& Current() { return StaticService<Look>::Get().settings; }

}  // namespace

const RenderLookSettings& RenderLook::Get() { return Current(); }
void RenderLook::Set(const RenderLookSettings& settings) { Current() = settings; }

}  // namespace engine
