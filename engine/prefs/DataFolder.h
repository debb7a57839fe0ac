#pragma once
// The user's persistent data folder: where the preferences store (and later logs) live.
//
// Default: $XDG_DATA_HOME/velmora, or ~/.local/share/velmora when XDG_DATA_HOME is unset, empty or
// relative (the XDG rules ignore relative paths). The executable's --data-dir replaces it.

#include <filesystem>
#include <string_view>

namespace engine {

class DataFolder {
public:
    static constexpr const char* AppFolderName = "velmora";

    // The folder chosen from the given environment values; empty when neither gives an absolute path.
    static std::filesystem::path Locate(std::string_view xdgDataHome, std::string_view home);
    // Locate() over this process's environment, with the password database standing in for an unset
    // HOME; the working directory's "velmora" folder when even that fails (logged as a warning).
    static std::filesystem::path Default();
    // Creates `folder` and its parents when missing. Returns false, logging an error naming the folder,
    // when it cannot be created or exists but is not a folder.
    static bool Create(const std::filesystem::path& folder);
    // The folder to use: `dataDir` when given (the --data-dir option), else Default(); created if
    // missing. When creation fails the folder is still returned: the store opened in it then falls
    // back to a session-only store, and both failures are logged.
    static std::filesystem::path Resolve(const std::filesystem::path& dataDir = {});
};

} // namespace engine
