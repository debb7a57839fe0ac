/*
 * Decides which folder the game's content is loaded from. A folder named by the user is final: it
 * is used or the search throws, with no fallback. Otherwise the installed folder and then the
 * source tree are tried, and the first that holds scenes/ wins.
 */
#include "engine/app/ContentFolder.h"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

// The empty test matters: an empty path joined with "scenes" would look in the current directory.
bool HoldsContent(const std::filesystem::path& folder) {
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder / "scenes", ec);
}

std::filesystem::path Named(const std::string& folder, const char* source) {
    std::filesystem::path path(folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec))
        throw std::invalid_argument(fmt::format("{}: '{}' is not a folder", source, folder));
    if (!HoldsContent(path))
        throw std::invalid_argument(fmt::format("{}: '{}' holds no scenes/ folder: not the game's content", source, folder));
    // Made absolute so that a later change of working directory does not move it.
    return std::filesystem::absolute(path, ec).lexically_normal();
}

} // namespace

std::filesystem::path ResolveContentFolder(const ContentFolderSearch& search) {
    if (!search.option.empty()) return Named(search.option, "--content");
    if (!search.environment.empty()) return Named(search.environment, "VELMORA_CONTENT");
    std::filesystem::path installed;
    // For /usr/bin/game and ../share/velmora this gives /usr/share/velmora. Without an executable
    // path it stays empty and is skipped.
    if (!search.executable.empty())
        installed = (search.executable.parent_path() / search.installedRelative).lexically_normal();
    if (HoldsContent(installed)) return installed;
    if (HoldsContent(search.sourceTree)) return search.sourceTree;
    throw std::invalid_argument(
        fmt::format("no content folder: looked in '{}' and '{}'; pass --content DIR or set VELMORA_CONTENT",
                    installed.string(), search.sourceTree.string()));
}

std::filesystem::path RunningExecutable(const char* argv0) {
    std::error_code ec;
    // Where /proc is not available this fails and sets ec, and argv0 is used instead.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    if (!argv0 || !*argv0) return {};
    return std::filesystem::absolute(argv0, ec);
}

} // namespace engine
