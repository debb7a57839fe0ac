#pragma once
// Whether what was written to the player's data folder has reached lasting storage.
//
// On a real file system it has once written (the preferences store syncs its own commits), so a
// request completes at once. In the browser the data folder is an in-memory copy of the page's
// IndexedDB (Emscripten's IDBFS): a request copies the folder back, and completes from the page's
// event loop when the copy has finished or failed (or after 10 s without an answer). Requests complete
// in order; requests made while a copy runs share the next one. A page whose browser keeps no data
// (no IndexedDB) has its folder in memory: every request completes at once, not durable.
//
// Main thread only.

#include <functional>
#include <string>

namespace engine {

class FileSync {
public:
    // `durable` false: `problem` says why, for the player ("the browser's storage is full").
    using Done = std::function<void(bool durable, const std::string& problem)>;

    // True when what is written lasts only once a request says so (a browser page).
    static bool IsAsynchronous();
    // Calls `done` once everything written so far is lasting, or could not be made so.
    static void Request(Done done);
};

} // namespace engine
