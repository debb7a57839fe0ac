#include "game/shared/storage/PreferencesFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/platform/FileSync.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SessionPrefix = "velmora-session-";

// Session folders of processes that ended without tearing their engine down (killed, or _exit).
void RemoveStaleSessionFolders(const fs::path& temp) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(temp, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(SessionPrefix, 0) != 0) continue;
        const int pid = std::atoi(name.c_str() + SessionPrefix.size());
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
    }
}

// A folder of our own under the system's temporary folder, unique within the machine.
fs::path MakeSessionFolder() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    if (ec) return {};
    if (counter == 0) RemoveStaleSessionFolders(temp);
    for (;;) {
        fs::path folder = temp / (std::string(SessionPrefix) + std::to_string(getpid()) + "-" + std::to_string(++counter));
        if (fs::create_directory(folder, ec)) return folder;
        if (ec) return {};
    }
}

} // namespace

PreferencesFile::PreferencesFile(engine::Engine& engine) {
    const fs::path& dataFolder = engine.Config().dataFolder;
    if (!dataFolder.empty()) {
        SetCanSave(_store.Open(dataFolder / engine::PreferencesStore::DefaultFileName));
        return;
    }
    _sessionFolder = MakeSessionFolder();
    if (_sessionFolder.empty()) {
        // No temporary folder either: the store falls back to memory and logs why.
        SetCanSave(_store.Open(fs::path("(no temporary folder)") / engine::PreferencesStore::DefaultFileName));
        return;
    }
    SetCanSave(_store.Open(_sessionFolder / engine::PreferencesStore::DefaultFileName));
}

std::unique_ptr<PreferencesFile> PreferencesFile::Open(const fs::path& file) {
    return std::unique_ptr<PreferencesFile>(new PreferencesFile(file, FileTag{}));
}

PreferencesFile::PreferencesFile(const fs::path& file, FileTag) {
    SetCanSave(_store.Open(file));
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
    if (!durable || !engine::FileSync::IsAsynchronous()) {
        SetCanSave(durable);
        _flushed.Invoke(durable);
        return durable;
    }
    // In the browser the commit reached the page's in-memory copy of the folder: the values are
    // durable once IndexedDB holds them, so Flushed waits for the copy.
    engine::FileSync::Request([this, alive = std::weak_ptr<bool>(_alive)](bool copied, const std::string& problem) {
        if (alive.expired()) return;
        // The cause once per failing stretch; SetCanSave tells the player once.
        if (!copied && _canSave)
            engine::Log::Error("Preferences store {}: cannot be saved: {}", _store.File().string(), problem);
        SetCanSave(copied);
        _flushed.Invoke(copied);
    });
    return true;
}

void PreferencesFile::SetCanSave(bool canSave) {
    _canSave = canSave;
    if (canSave || _told) return;
    // The store has logged the cause as an error already; this is the line meant for the player.
    _told = true;
    engine::Log::Warning("Preferences store {}: progress cannot be saved; it is kept until the game ends",
                         _store.File().string());
    _savingStopped.Invoke();
}

} // namespace Velmora
