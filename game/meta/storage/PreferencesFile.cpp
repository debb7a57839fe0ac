#include "game/meta/storage/PreferencesFile.h"

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/log/Log.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

// A folder of our own under the system's temporary folder, unique within the machine.
fs::path MakeSessionFolder() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    for (;;) {
        fs::path folder = fs::temp_directory_path(ec) /
                          ("velmora-session-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        if (fs::create_directory(folder, ec)) return folder;
        if (ec) return {};
    }
}

} // namespace

PreferencesFile::PreferencesFile(engine::Engine& engine) {
    const fs::path& dataFolder = engine.Config().dataFolder;
    if (!dataFolder.empty()) {
        _store.Open(dataFolder / engine::PreferencesStore::DefaultFileName);
        return;
    }
    _sessionFolder = MakeSessionFolder();
    // Without a folder of its own the store falls back to memory, which it logs as an error.
    _store.Open(_sessionFolder / engine::PreferencesStore::DefaultFileName);
}

std::unique_ptr<PreferencesFile> PreferencesFile::Open(const fs::path& file) {
    return std::unique_ptr<PreferencesFile>(new PreferencesFile(file, FileTag{}));
}

PreferencesFile::PreferencesFile(const fs::path& file, FileTag) {
    _store.Open(file);
}

PreferencesFile::~PreferencesFile() {
    _store.Close();
    if (_sessionFolder.empty()) return;
    std::error_code ec;
    fs::remove_all(_sessionFolder, ec);
}

bool PreferencesFile::Flush() {
    const bool durable = _store.Flush();
    ++_flushCount;
    _flushed.Invoke(durable);
    return durable;
}

} // namespace Velmora
