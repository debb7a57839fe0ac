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

// What the page made of the data folder (index.html, velmora-pre.js): 0 a plain folder (Node.js),
// 1 mounted on IndexedDB, 2 in memory only (the browser keeps nothing for the page).
EM_JS(int, velmora_data_folder_kind, (), {
    var kind = Module['velmoraStorage'];
    return kind === 'indexeddb' ? 1 : kind === 'memory' ? 2 : 0;
});

// 0 copied, 1 the storage quota is exhausted, 2 any other refusal, 3 no answer in time. A copy that
// never answers (a browser that drops the transaction) counts as failed after 10 s, so saving goes on;
// its late answer is ignored.
EM_JS(void, velmora_start_copy, (), {
    var answered = false;
    function finish(code, text) {
        if (answered) return;
        answered = true;
        clearTimeout(timer);
        if (code) console.error('velmora: saving to IndexedDB failed: ' + text);
        if (code && Module['velmoraSaveFailed']) Module['velmoraSaveFailed'](code, text);
        Module['_velmora_file_sync_done'](code);
    }
    var timer = setTimeout(function() { finish(3, 'no answer from IndexedDB within 10 s'); }, 10000);
    try {
        FS.syncfs(false, function(err) {
            if (!err) return finish(0, "");
            var text = String((err && (err.name || err.message)) || err);
            finish(/quota/i.test(text) ? 1 : 2, text);
        });
    } catch (e) {
        finish(2, String((e && (e.name || e.message)) || e));
    }
});

void StartCopy() {
    copying = std::move(waiting);
    waiting.clear();
    inFlight = true;
    velmora_start_copy();
}

} // namespace

bool FileSync::IsAsynchronous() { return velmora_data_folder_kind() != 0; }

void FileSync::Request(Done done) {
    const int kind = velmora_data_folder_kind();
    if (kind != 1) {
        if (done) done(kind == 0, kind == 0 ? std::string() : std::string("this browser keeps no data for the page"));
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
                                : code == 3 ? std::string("the browser's storage did not answer")
                                            : std::string("the browser refused to store it");
    for (auto& callback : done)
        if (callback) callback(code == 0, problem);
    if (!waiting.empty()) StartCopy();
}
#endif
