/*
 * Keeps a schedule of captures, each a file name with a moment of game time, and encodes pixels as
 * PNG. AnyDue only looks, while TakeDue removes what it returns, so a request is handed out once
 * even if its file then cannot be written. WritePng uses no schedule state.
 */
#include "engine/render/Screenshots.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <stb/stb_image_write.h>

namespace engine {

void Screenshots::Add(std::string file, double atSeconds) { _pending.push_back({std::move(file), atSeconds}); }

// The 1e-9 slack absorbs rounding in the game time. TakeDue must keep the same bound, or a shot
// reported as due might not be taken.
bool Screenshots::AnyDue(double gameTime) const {
    return std::any_of(_pending.begin(), _pending.end(), [&](const Shot& s) { return s.at <= gameTime + 1e-9; });
}

std::vector<std::string> Screenshots::TakeDue(double gameTime) {
    std::vector<std::string> due;
    // Later shots move to the front and due ones to the back, both in the order they were added,
    // so files come out in that order and not by time.
    auto it = std::stable_partition(_pending.begin(), _pending.end(),
                                    [&](const Shot& s) { return s.at > gameTime + 1e-9; });
    for (auto k = it; k != _pending.end(); ++k) due.push_back(k->file);
    _pending.erase(it, _pending.end());
    return due;
}

bool Screenshots::WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba,
                           std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no pixels to write";
        return false;
    }
    std::filesystem::path path(file);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = errno ? std::strerror(errno) : "cannot write the file";
        return false;
    }
    return true;
}

} // namespace engine
