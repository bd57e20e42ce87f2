/*
 * Escapes a key in one pass, so "a~/b" becomes "a~0~1b".
 */
#include "game/content/JsonPointer.h"

std::string JsonPointerKey(std::string_view key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return escaped;
}
