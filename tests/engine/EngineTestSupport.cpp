/*
 * Keeps the journal that the recording behaviours write to, registers their type once per process,
 * and picks journal entries by event name.
 */
#include "EngineTestSupport.h"

#include <algorithm>

namespace enginetest {

Journal& CurrentJournal() {
    static Journal journal;
    return journal;
}

void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::TypeRegistry::Global().Component<RecordingBehaviour>("RecordingBehaviour").Field("label",
                                                                                          &RecordingBehaviour::label);
}

Journal Filter(const Journal& journal, const std::vector<std::string>& events) {
    Journal out;
    for (const auto& entry : journal) {
        // The label ends at the first dot: "R.Awake" is compared as "Awake", and an entry without
        // a dot is compared whole.
        auto dot = entry.find('.');
        std::string event = dot == std::string::npos ? entry : entry.substr(dot + 1);
        if (std::find(events.begin(), events.end(), event) != events.end()) out.push_back(entry);
    }
    return out;
}

} // namespace enginetest
