#pragma once

#include "game/content/ContentLoader.h"

// The content the game ships, loaded once for the whole test program.
inline const ContentLoadResult& ShippedContent() {
  static const ContentLoadResult loaded = LoadContent(KNOCKLINE_CONTENT_DIR);
  return loaded;
}
