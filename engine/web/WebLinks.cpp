/*
 * Opens links in new tabs through window.open, and keeps the last link a press opened so that Open
 * can answer for it without opening another tab.
 */
#include "engine/web/WebLinks.h"

#include <emscripten.h>

#include "engine/core/Log.h"

// A new tab that cannot reach back into the game's page.
EM_JS(int, knockline_open_link, (const char* url), {
  const opened = window.open(UTF8ToString(url), '_blank');
  if (!opened) return 0;
  try {
    opened.opener = null;
  } catch (e) {
  }
  return 1;
});

namespace engine {

void WebLinks::OpenFromPress(std::string_view url) {
  if (url.empty()) return;
  const std::string link(url);
  // Recorded only when a window opened, so a blocked press leaves Open to try the link again.
  if (knockline_open_link(link.c_str())) {
    _openedByPress = link;
  } else {
    Log::Warning("WebLinks:: the browser opened no window for " + link);
  }
}

bool WebLinks::Open(std::string_view url) {
  if (!_openedByPress.empty() && url == _openedByPress) {
    _openedByPress.clear();
    return true;
  }
  const std::string link(url);
  return knockline_open_link(link.c_str()) != 0;
}

}  // namespace engine
