/*
 * Refuses every window request, giving the reason that OpenPlaySession prints before it falls back
 * or gives up.
 */
#include "app/knockline/PlaySession.h"

std::unique_ptr<PlaySession> OpenWindowSession(const GameOptions&, const WindowPlay&,
                                               std::string& whyNot) {
  whyNot = "this build has no window (it runs headless only)";
  return nullptr;
}
