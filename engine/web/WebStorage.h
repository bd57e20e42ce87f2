#pragma once

#include <filesystem>

namespace engine {

// The data folder kept in the browser: in IndexedDB through emscripten's IDBFS, and each file
// also mirrored whole in localStorage. IndexedDB is asynchronous, so Mount loads it before the
// game boots (the profile loads in the boot), and the host calls Flush after every frame and
// every pause: the files under the folder written, cut, renamed or removed since the last flush
// are mirrored at once (localStorage is synchronous, so a page closed right after keeps them,
// each file whole or as it was before) and the folder starts being written back to IndexedDB.
// At Mount a mirrored file that IndexedDB lacks or holds older (its write was cut short by the
// page closing) is put back from the mirror. A flush asked for while one runs follows it. The
// mirror holds a few MB for the whole site, which is why the journals are kept small here (see
// JsonLinesJournal); when it refuses a file, IndexedDB alone keeps it and one error says so.
class WebStorage {
 public:
  // Mounts `folder` (made when missing) and calls `ready` once its stored files are in it; a
  // store that cannot be read is logged and the game boots on an empty folder.
  static void Mount(const std::filesystem::path& folder, void (*ready)());
  static void Flush();
};

}  // namespace engine
