#include "engine/web/WebStorage.h"

#include <emscripten.h>

#include <utility>

namespace {

void (*g_ready)() = nullptr;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void knockline_storage_ready() {
  if (g_ready) std::exchange(g_ready, nullptr)();
}

// Every write, rename and removal goes through these three calls of the file system; only those
// under the folder make it dirty.
EM_JS(void, knockline_storage_mount, (const char* path), {
  const folder = UTF8ToString(path);
  try {
    FS.mkdirTree(folder);
  } catch (e) {
  }
  FS.mount(IDBFS, {}, folder);
  const store = {dirty: false, syncing: false, again: false};
  Module.knocklineStore = store;
  const under = (p) => p === folder || p.startsWith(folder + '/');
  const mark = (p) => {
    if (typeof p === 'string' && under(p)) store.dirty = true;
  };
  const watch = (name, paths) => {
    const call = FS[name];
    FS[name] = function() {
      paths(arguments);
      return call.apply(FS, arguments);
    };
  };
  watch('write', (args) => mark(args[0].path));
  watch('rename', (args) => { mark(args[0]); mark(args[1]); });
  watch('unlink', (args) => mark(args[0]));
  FS.syncfs(true, (error) => {
    if (error) console.error('WebStorage:: Failed to load the saved files: ' + error);
    store.dirty = false;
    _knockline_storage_ready();
  });
});

EM_JS(void, knockline_storage_flush, (), {
  const store = Module.knocklineStore;
  if (!store || !store.dirty) return;
  if (store.syncing) {
    store.again = true;
    return;
  }
  const write = () => {
    store.dirty = false;
    store.syncing = true;
    FS.syncfs(false, (error) => {
      store.syncing = false;
      if (error) console.error('WebStorage:: Failed to store the saved files: ' + error);
      if (store.again) {
        store.again = false;
        write();
      }
    });
  };
  write();
});

namespace engine {

void WebStorage::Mount(const std::filesystem::path& folder, void (*ready)()) {
  g_ready = ready;
  knockline_storage_mount(folder.string().c_str());
}

void WebStorage::Flush() { knockline_storage_flush(); }

}  // namespace engine
