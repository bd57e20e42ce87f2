#include "game/content/JsonPointer.h"

#include "game/content/ContentText.h"

std::string JsonPointerKey(std::string_view key) {
  // No key the game knows is long; a huge stray one is shown by its start.
  const bool cut = ShownBytes(key) < key.size();
  key = key.substr(0, ShownBytes(key));
  std::string escaped;
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return cut ? escaped + "\u2026" : escaped;
}
