/*
 * Holds the look in one function-local static, created with its defaults on first use.
 */
#include "engine/render/RenderLook.h"

#include "engine/core/StaticServices.h"

namespace engine {
namespace {

void ResetLook();

RenderLookSettings& Current() {
  static RenderLookSettings settings;
  // A static initialiser runs once, so repeated reads don't register the reset again.
  static const bool registered = (RegisterStaticReset(&ResetLook), true);
  (void)registered;
  return settings;
}

void ResetLook() { Current() = RenderLookSettings{}; }

}  // namespace

const RenderLookSettings& RenderLook::Get() { return Current(); }
void RenderLook::Set(const RenderLookSettings& settings) { Current() = settings; }

}  // namespace engine
