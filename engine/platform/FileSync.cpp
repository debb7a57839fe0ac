#include "engine/platform/FileSync.h"

#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {

#ifndef __EMSCRIPTEN__

bool FileSync::IsAsynchronous() { return false; }
void FileSync::Request(Done done) {
    if (done) done(true, {});
}

#else

namespace {

std::vector<FileSync::Done> waiting; // for the next copy
std::vector<FileSync::Done> copying; // the copy in flight
bool inFlight = false;

// The page mounts the data folder on IDBFS and says so (velmora-pre.js).
EM_JS(int, velmora_persistent_folder, (), { return Module['velmoraPersistent'] ? 1 : 0; });

// 0 copied, 1 the storage quota is exhausted, 2 any other refusal.
EM_JS(void, velmora_start_copy, (), {
    FS.syncfs(false, function(err) {
        var code = 0;
        if (err) {
            var text = String((err && (err.name || err.message)) || err);
            code = /quota/i.test(text) ? 1 : 2;
            console.error('velmora: saving to IndexedDB failed: ' + text);
        }
        Module['_velmora_file_sync_done'](code);
    });
});

void StartCopy() {
    copying = std::move(waiting);
    waiting.clear();
    inFlight = true;
    velmora_start_copy();
}

} // namespace

bool FileSync::IsAsynchronous() { return velmora_persistent_folder() != 0; }

void FileSync::Request(Done done) {
    if (!IsAsynchronous()) {
        if (done) done(true, {});
        return;
    }
    waiting.push_back(std::move(done));
    if (!inFlight) StartCopy();
}

#endif

} // namespace engine

#ifdef __EMSCRIPTEN__
// Called by the page when a copy has finished (see velmora_start_copy).
extern "C" EMSCRIPTEN_KEEPALIVE void velmora_file_sync_done(int code) {
    using namespace engine;
    std::vector<FileSync::Done> done = std::move(copying);
    copying.clear();
    inFlight = false;
    const std::string problem = code == 0   ? std::string()
                                : code == 1 ? std::string("the browser's storage for this page is full")
                                            : std::string("the browser refused to store it");
    for (auto& callback : done)
        if (callback) callback(code == 0, problem);
    if (!waiting.empty()) StartCopy();
}
#endif
