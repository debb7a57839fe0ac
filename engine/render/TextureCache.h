#pragma once
// GL textures for the engine's Texture assets, loaded on first use from the asset's `file` (PNG, relative
// to the data root) and kept for the renderer's life. A texture that cannot be read is reported once and
// drawn as the magenta placeholder. Internal to the render library.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "engine/math/Math.h"

namespace engine {

class RenderReport;
class Texture;

class TextureCache {
public:
    TextureCache(std::filesystem::path dataRoot, RenderReport& report);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Entry {
        GLuint id = 0;
        int width = 1, height = 1;
        bool placeholder = false;
    };
    // The texture for an asset (white for none, the placeholder for one that cannot be loaded).
    const Entry& Get(const Texture* texture);
    const Entry& White() const { return _white; }
    const Entry& Placeholder() const { return _placeholder; }

    static constexpr Color PlaceholderColor{1, 0, 1, 1};

private:
    Entry Upload(const unsigned char* rgba, int width, int height, bool repeat);
    std::filesystem::path _dataRoot;
    RenderReport& _report;
    Entry _white, _placeholder;
    std::map<std::string, Entry> _loaded;
};

} // namespace engine
