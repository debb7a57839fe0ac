/*
 * Appends one JSON line to a log file for each flush that the store reports as durable, then
 * raises the counter in the store for the next flush. The constructor opens the file before it
 * subscribes, and the destructor unsubscribes before it closes the descriptor. The PreferencesFile
 * must outlive this object.
 */
#include "tools/soak/FlushLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "game/shared/storage/PreferencesFile.h"
#include "tools/soak/StoreSnapshot.h"

namespace Velmora {

FlushLog::FlushLog(PreferencesFile& file, const std::filesystem::path& log) : _file(file) {
    _fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (_fd < 0) throw std::runtime_error("--flush-log: cannot open '" + log.string() + "' for writing");
    auto& store = _file.Store();
    store.SetInt64(soak::FlushCounterKey, store.GetInt64(soak::FlushCounterKey) + 1);
    _file.Flushed().Add({this, &FlushLog::OnFlushed});
}

FlushLog::~FlushLog() {
    _file.Flushed().Remove({this, &FlushLog::OnFlushed});
    ::close(_fd);
}

void FlushLog::OnFlushed(bool durable) {
    if (!durable) return;
    auto& store = _file.Store();
    const auto counter = store.GetInt64(soak::FlushCounterKey);
    const std::string line = nlohmann::json{{"counter", counter}, {"values", soak::Snapshot(store)}}.dump() + "\n";
    for (std::size_t done = 0; done < line.size();) {
        const auto n = ::write(_fd, line.data() + done, line.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Raised after the line is built: with 7 in the store, the line says 7 and the next flush
    // carries 8.
    store.SetInt64(soak::FlushCounterKey, counter + 1);
}

} // namespace Velmora
