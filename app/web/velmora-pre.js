// Runs inside the game's generated script before main: the player's data folder lives on IndexedDB.
// Its stored copy is read in before main starts; every flush of the preferences store is copied back
// (engine/platform/FileSync.cpp), and a save counts as durable only once that copy has completed.
// The page has checked whether IndexedDB can be opened at all (Module.velmoraStorage, index.html):
// without it the folder is in memory only, the game starts, and every save reports that it is not kept.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = Module['velmoraDataFolder'];
  if (!folder) return;
  FS.mkdir(folder);
  if (Module['velmoraStorage'] !== 'indexeddb') return;
  IDBFS.reconcile = velmoraReconcile;
  FS.mount(IDBFS, {}, folder);
  addRunDependency('velmora-saved-progress');
  FS.syncfs(true, function (err) {
    // Without the stored copy the game starts fresh; saving then reports its own failure once.
    if (err) console.error('velmora: reading the saved progress from IndexedDB failed: ' + (err.name || err.message || err));
    removeRunDependency('velmora-saved-progress');
  });
});

// Emscripten's copy between the folder and IndexedDB answers neither an aborted transaction (a full
// store aborts it: the copy would never finish) nor a failed request (its error is read from the
// wrong object and comes out empty). The same copy, with every outcome answered once.
function velmoraReconcile(src, dst, callback) {
  var create = Object.keys(src.entries).filter(function (key) {
    var theirs = dst.entries[key];
    return !theirs || src.entries[key]['timestamp'].getTime() != theirs['timestamp'].getTime();
  });
  var remove = Object.keys(dst.entries).filter(function (key) { return !src.entries[key]; });
  if (!create.length && !remove.length) return callback(null);
  var answered = false;
  function answer(err) {
    if (answered) return;
    answered = true;
    callback(err);
  }
  function failed(err) { if (err) answer(err); }
  var db = src.type === 'remote' ? src.db : dst.db;
  var transaction;
  try {
    transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
  } catch (e) {
    return answer(e);
  }
  var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
  transaction.oncomplete = function () { answer(null); };
  transaction.onerror = function (e) {
    answer(e.target.error || transaction.error || new Error('the IndexedDB transaction failed'));
    e.preventDefault();
  };
  transaction.onabort = function () {
    answer(transaction.error || new Error('the IndexedDB transaction was aborted'));
  };
  function request(make) {
    try {
      var req = make();
      req.onerror = function (e) { e.preventDefault(); }; // the transaction's handlers answer
    } catch (e) {
      answer(e);
      try { transaction.abort(); } catch (ignored) { /* already finished */ }
    }
  }
  // Directories before the files inside them; removals deepest first.
  create.sort().forEach(function (path) {
    if (dst.type === 'local') {
      var get = store.get(path);
      get.onsuccess = function () { IDBFS.storeLocalEntry(path, get.result, failed); };
    } else {
      IDBFS.loadLocalEntry(path, function (err, entry) {
        if (err) return answer(err);
        request(function () { return store.put(entry, path); });
      });
    }
  });
  remove.sort().reverse().forEach(function (path) {
    if (dst.type === 'local') IDBFS.removeLocalEntry(path, failed);
    else request(function () { return store.delete(path); });
  });
}
