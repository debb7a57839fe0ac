/*
 * Keeps a list of files to capture at given times, hands out those whose time has come, and
 * encodes pixel rows into PNG files. AnyDue only looks, so a caller can skip fetching pixels when
 * nothing is due; TakeDue removes what it returns, so a write that then fails is not tried again
 * from this list. WritePng is independent of the schedule.
 */
#include "engine/render/Screenshots.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <stb/stb_image_write.h>

namespace engine {

void Screenshots::Add(std::string file, double atSeconds) { _pending.push_back({std::move(file), atSeconds}); }

bool Screenshots::AnyDue(double gameTime) const {
    // The 1e-9 slack absorbs rounding in a summed clock: a shot at 0.3 is already due at
    // 0.2999999999999. TakeDue uses the same bound, so both agree.
    return std::any_of(_pending.begin(), _pending.end(), [&](const Shot& s) { return s.at <= gameTime + 1e-9; });
}

std::vector<std::string> Screenshots::TakeDue(double gameTime) {
    std::vector<std::string> due;
    // Later shots move to the front and due ones to the back, each group in the order added, so
    // the tail can be copied out and erased.
    auto it = std::stable_partition(_pending.begin(), _pending.end(),
                                    [&](const Shot& s) { return s.at > gameTime + 1e-9; });
    for (auto k = it; k != _pending.end(); ++k) due.push_back(k->file);
    _pending.erase(it, _pending.end());
    return due;
}

bool Screenshots::WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba,
                           std::string& error) {
    // Widened before multiplying: 30000 x 30000 x 4 bytes would overflow an int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no pixels to write";
        return false;
    }
    std::filesystem::path path(file);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Encoded in memory, then written and closed with every step checked: stb's own writer ignores a
    // short write, so a full disk left a truncated PNG that was reported as written.
    std::vector<unsigned char> png;
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
        error = "the picture could not be encoded";
        return false;
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    const bool wrote = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // Kept now because fclose may overwrite errno.
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!wrote || !closed) {
        error = std::strerror(!wrote ? writeErrno : errno);
        std::filesystem::remove(path, ec); // no truncated picture left behind
        return false;
    }
    return true;
}

} // namespace engine
