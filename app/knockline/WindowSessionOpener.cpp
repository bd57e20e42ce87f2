/*
 * Turns a window that cannot open into a null result with the reason in whyNot; other exceptions,
 * such as ContentError, pass through.
 */
#include "app/knockline/PlaySession.h"
#include "app/knockline/WindowSession.h"
#include "engine/window/WindowHost.h"

std::unique_ptr<PlaySession> OpenWindowSession(const GameOptions& game, const WindowPlay& window,
                                               std::string& whyNot) {
  try {
    return std::make_unique<WindowSession>(game, window);
  } catch (const engine::WindowUnavailable& e) {
    whyNot = e.what();
    return nullptr;
  }
}
