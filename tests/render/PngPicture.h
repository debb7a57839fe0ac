#pragma once
// An offscreen screenshot read back for tests that judge what the player sees: RGBA rows from the
// top-left, and the share of a region's pixels a colour test accepts.

#include <filesystem>
#include <vector>

#include <stb/stb_image.h>

namespace render_test {

struct PngPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    bool Load(const std::filesystem::path& file) {
        int channels = 0;
        stbi_set_flip_vertically_on_load(0);
        unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
        if (!data) return false;
        rgba.assign(data, data + static_cast<std::size_t>(width * height * 4));
        stbi_image_free(data);
        return true;
    }
    const unsigned char* At(int x, int y) const { return &rgba[static_cast<std::size_t>((y * width + x) * 4)]; }
    // Share of the pixels of a region (fractions of the image, from the top-left) that `test` accepts.
    template <typename F> double Share(double x0, double y0, double x1, double y1, F test) const {
        int hits = 0, total = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
                const unsigned char* p = At(x, y);
                hits += test(p[0], p[1], p[2]) ? 1 : 0;
                ++total;
            }
        return total ? static_cast<double>(hits) / total : 0;
    }
};

} // namespace render_test
