#pragma once

#include <filesystem>

namespace engine {

// The data folder kept in the browser's IndexedDB through emscripten's IDBFS. The store is
// asynchronous, so Mount loads it before the game boots (the profile loads in the boot), and the
// host calls Flush after every frame and every pause: when a file under the folder was written,
// renamed or removed since the last flush it starts writing the folder back, so a save reaches
// the store before the next frame's input is read. A flush asked for while one runs follows it.
class WebStorage {
 public:
  // Mounts `folder` (made when missing) and calls `ready` once its stored files are in it; a
  // store that cannot be read is logged and the game boots on an empty folder.
  static void Mount(const std::filesystem::path& folder, void (*ready)());
  static void Flush();
};

}  // namespace engine
