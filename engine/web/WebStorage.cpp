#include "engine/web/WebStorage.h"

#include <emscripten.h>

#include <utility>

namespace {

void (*g_ready)() = nullptr;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void knockline_storage_ready() {
  if (g_ready) std::exchange(g_ready, nullptr)();
}

// Every write, truncation, rename and removal goes through these calls of the file system; the
// paths under the folder they touch wait for the next flush. Each file is mirrored in
// localStorage as one item, {"m": its modification time in ms, "d": its bytes, one char each},
// keyed by "knockline:" and its path: setItem is synchronous and whole, so a page closed right
// after a flush keeps the file, where IndexedDB's transaction (FS.syncfs) may still be running.
// At boot a mirrored file that IndexedDB lacks, or holds older, is put back from the mirror.
EM_JS(void, knockline_storage_mount, (const char* path), {
  const folder = UTF8ToString(path);
  try {
    FS.mkdirTree(folder);
  } catch (e) {
  }
  FS.mount(IDBFS, {}, folder);
  const prefix = 'knockline:';
  const store = {touched: new Set(), syncing: false, again: false, mirrorFailed: false};
  Module.knocklineStore = store;
  const under = (p) => p === folder || p.startsWith(folder + '/');
  const mark = (p) => {
    if (typeof p !== 'string') p = p && p.path;
    if (typeof p === 'string' && under(p)) store.touched.add(p);
  };
  const watch = (name, paths) => {
    const call = FS[name];
    FS[name] = function() {
      paths(arguments);
      return call.apply(FS, arguments);
    };
  };
  watch('write', (args) => mark(args[0].path));
  watch('truncate', (args) => mark(typeof args[0] === 'string' ? args[0] : FS.getPath(args[0])));
  watch('rename', (args) => { mark(args[0]); mark(args[1]); });
  watch('unlink', (args) => mark(args[0]));
  store.mirror = (file) => {
    const found = FS.analyzePath(file);
    try {
      if (!found.exists || !FS.isFile(found.object.mode)) {
        localStorage.removeItem(prefix + file);
        return;
      }
      const bytes = FS.readFile(file);
      let text = '';
      for (let at = 0; at < bytes.length; at += 8192)
        text += String.fromCharCode.apply(null, bytes.subarray(at, at + 8192));
      const item = JSON.stringify({m: FS.stat(file).mtime.getTime(), d: text});
      localStorage.setItem(prefix + file, item);
      store.mirrorFailed = false;
    } catch (e) {
      // Full, or refused (a private window may give none): IndexedDB alone keeps the file.
      if (!store.mirrorFailed)
        console.error('WebStorage:: Failed to mirror ' + file + ' in localStorage: ' + e);
      store.mirrorFailed = true;
      try {
        localStorage.removeItem(prefix + file);  // an older copy must not come back over it
      } catch (ignored) {
      }
    }
  };
  const restore = () => {
    let keys = [];
    try {
      keys = Object.keys(localStorage).filter((key) => key.startsWith(prefix));
    } catch (e) {
      console.error('WebStorage:: Failed to read the mirror in localStorage: ' + e);
    }
    for (const key of keys) {
      const file = key.substring(prefix.length);
      if (!under(file)) continue;
      try {
        const item = JSON.parse(localStorage.getItem(key));
        if (typeof item.m !== 'number' || typeof item.d !== 'string') throw 'not a mirrored file';
        const found = FS.analyzePath(file);
        if (found.exists && FS.stat(file).mtime.getTime() >= item.m) continue;
        const bytes = new Uint8Array(item.d.length);
        for (let i = 0; i < bytes.length; ++i) bytes[i] = item.d.charCodeAt(i);
        FS.mkdirTree(file.substring(0, file.lastIndexOf('/')));
        FS.writeFile(file, bytes);
        FS.utime(file, item.m, item.m);
      } catch (e) {
        console.error('WebStorage:: Failed to restore ' + file + ' from localStorage (' + e +
                      '); the stored copy stands');
      }
    }
  };
  FS.syncfs(true, (error) => {
    if (error) console.error('WebStorage:: Failed to load the saved files: ' + error);
    store.touched.clear();
    restore();  // what it puts back is touched, so the first flush stores it in IndexedDB too
    _knockline_storage_ready();
  });
});

EM_JS(void, knockline_storage_flush, (), {
  const store = Module.knocklineStore;
  if (!store || store.touched.size === 0) return;
  store.touched.forEach(store.mirror);
  store.touched.clear();
  if (store.syncing) {
    store.again = true;
    return;
  }
  const write = () => {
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
