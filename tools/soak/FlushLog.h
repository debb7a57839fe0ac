#pragma once
// --flush-log FILE: after every durable flush of the game's store, one JSON line with the flush
// counter and the progress values the flush made durable (StoreSnapshot.h), written straight to the
// file (no buffer), so a process killed at any moment leaves every flush it reported on disk.
//
// The counter (soak::FlushCounterKey) is raised by one right after each flush and once at start, so
// every flush commits a value of its own: a later process finds in the store either the last reported
// counter with exactly the reported values, or the next one (a flush that was killed before it could
// be reported). Anything else is progress lost.

#include <filesystem>

namespace Velmora {

class PreferencesFile;

class FlushLog {
public:
    FlushLog(PreferencesFile& file, const std::filesystem::path& log);
    ~FlushLog();
    FlushLog(const FlushLog&) = delete;
    FlushLog& operator=(const FlushLog&) = delete;

private:
    void OnFlushed(bool durable);

    PreferencesFile& _file;
    int _fd = -1;
};

} // namespace Velmora
