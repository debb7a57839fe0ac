// Runs inside the game's generated script before main: the player's data folder lives on IndexedDB.
// Its stored copy is read in before main starts; every flush of the preferences store is copied back
// (engine/platform/FileSync.cpp), and a save counts as durable only once that copy has completed.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = Module['velmoraDataFolder'];
  if (!folder) return;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  Module['velmoraPersistent'] = true;
  addRunDependency('velmora-saved-progress');
  FS.syncfs(true, function (err) {
    // Without the stored copy the game starts fresh; saving then reports its own failure once.
    if (err) console.error('velmora: reading the saved progress from IndexedDB failed: ' + (err.name || err.message || err));
    removeRunDependency('velmora-saved-progress');
  });
});
