/*
 * Picks the folder for persistent data and creates it. Resolve takes the caller's folder or asks
 * Default, which feeds the environment to Locate and falls back to the working directory. Create
 * then runs on the result, and its failure is only logged.
 */
#include "engine/prefs/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

bool IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFromPasswordDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no limit to report, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing entry is not an error: the call returns 0 and leaves found null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return "";
    // pw_dir points into buffer, so the text is copied out before buffer is destroyed.
    return found->pw_dir;
}

} // namespace

fs::path DataFolder::Locate(std::string_view xdgDataHome, std::string_view home) {
    // A relative "data" is skipped here, so home "/home/u" gives "/home/u/.local/share/velmora".
    if (IsAbsolute(xdgDataHome)) return fs::path(xdgDataHome) / AppFolderName;
    if (IsAbsolute(home)) return fs::path(home) / ".local" / "share" / AppFolderName;
    return {};
}

fs::path DataFolder::Default() {
    std::string home = Environment("HOME");
    if (home.empty()) home = HomeFromPasswordDatabase();
    fs::path folder = Locate(Environment("XDG_DATA_HOME"), home);
    if (!folder.empty()) return folder;
    std::error_code ec;
    // If current_path fails it yields an empty path, leaving the relative "velmora".
    folder = fs::current_path(ec) / AppFolderName;
    Log::Warning("No home folder is known (HOME and XDG_DATA_HOME are unset); keeping data in {}",
                 folder.string());
    return folder;
}

bool DataFolder::Create(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && fs::is_directory(folder, ec)) return true;
    Log::Error("Data folder {} cannot be created: {}", folder.string(),
               ec ? ec.message() : std::string("a file of that name is in the way"));
    return false;
}

fs::path DataFolder::Resolve(const fs::path& dataDir) {
    fs::path folder = dataDir.empty() ? Default() : dataDir;
    Create(folder);
    return folder;
}

} // namespace engine
