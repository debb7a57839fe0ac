/*
 * Supplies error paths and postponed references for one file being read. Reading queues fix-ups
 * through Defer; once the objects exist, ResolveDeferred runs them in queue order, each under the
 * path it was queued with.
 */
#include "engine/data/LoadContext.h"

#include "engine/log/Log.h"

namespace engine {

AssetDatabase& LoadContext::Assets() const {
    if (!_assets) Fail("asset references are not available here");
    return *_assets;
}

void LoadContext::Report(const std::string& problem) const { Log::Error(DataError(_file, Path(), problem).what()); }

void LoadContext::ReportLenient(const DataError& error, const std::string& objectPath) const {
    if (objectPath.empty()) Log::Error(error.what());
    else Log::Error("{} (object '{}')", error.what(), objectPath);
}

std::string LoadContext::Path() const {
    std::string p;
    for (auto& part : _path) p += "/" + part;
    return p;
}

void LoadContext::Defer(std::function<void(const Resolver&)> fixup) {
    // Keep the path of the field so a failed resolution names it.
    _fixups.push_back([fixup = std::move(fixup), path = _path, lenient = _lenient, object = _objectPath, this](const Resolver& r) {
        auto saved = _path;
        _path = path;
        if (!lenient) {
            fixup(r);
        } else {
            try {
                fixup(r);
            } catch (const DataError& e) {
                ReportLenient(e, object);
            }
        }
        // Reached unless a strict fix-up throws, which also ends the whole resolution.
        _path = saved;
    });
}

void LoadContext::ResolveDeferred(const Resolver& resolver) {
    // The list is taken out first, so a fix-up that queues another does not change the vector
    // being walked; the new one waits for the next call.
    auto fixups = std::move(_fixups);
    _fixups.clear();
    for (auto& f : fixups) f(resolver);
}

} // namespace engine
