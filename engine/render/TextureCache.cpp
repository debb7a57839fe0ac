/*
 * Decodes image files into GL textures on first request and keeps the handles in a map. Get
 * returns white for a null asset, a stored entry when there is one, and otherwise loads and stores
 * the result. Failures are stored too, so a missing file is not read again on later calls.
 * Returned references stay valid as entries are added, because map nodes do not move.
 * Construction, loading and destruction call GL and need its context to be current.
 */
#include "engine/render/TextureCache.h"

#include <stb/stb_image.h>

#include "engine/effects/Texture.h"
#include "engine/render/RenderReport.h"

namespace engine {

TextureCache::TextureCache(std::filesystem::path dataRoot, RenderReport& report)
    : _dataRoot(std::move(dataRoot)), _report(report) {
    const unsigned char white[4] = {255, 255, 255, 255};
    _white = Upload(white, 1, 1, true);
    const unsigned char magenta[4] = {255, 0, 255, 255};
    _placeholder = Upload(magenta, 1, 1, true);
    _placeholder.placeholder = true;
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &_white.id);
    glDeleteTextures(1, &_placeholder.id);
    for (auto& [name, entry] : _loaded)
        if (!entry.placeholder) glDeleteTextures(1, &entry.id);
}

TextureCache::Entry TextureCache::Upload(const unsigned char* rgba, int width, int height, bool repeat) {
    Entry entry;
    entry.width = width;
    entry.height = height;
    glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The minifying filter set below reads mipmaps; without them the texture would be incomplete
    // and could not be sampled properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return entry;
}

const TextureCache::Entry& TextureCache::Get(const Texture* texture) {
    if (!texture) return _white;
    // Two assets that name the same file get separate entries. The separator keeps "a" with "bc"
    // apart from "ab" with "c".
    std::string key = texture->AssetName() + "|" + texture->file;
    if (auto it = _loaded.find(key); it != _loaded.end()) return it->second;
    std::filesystem::path path = _dataRoot / texture->file;
    int width = 0, height = 0, channels = 0;
    // GL's first row is the bottom one; PNG's is the top one.
    stbi_set_flip_vertically_on_load(1);
    // Four channels are requested whatever the file holds, to match the RGBA layout Upload
    // expects.
    unsigned char* pixels =
        texture->file.empty() ? nullptr : stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        std::string why = texture->file.empty() ? "it names no file" : std::string(stbi_failure_reason());
        std::string asset = texture->AssetName().empty() ? texture->file : texture->AssetName();
        _report.Once("texture:" + key, "Texture '" + asset + "': cannot load '" + path.string() +
                                           "' (" + why + "); drawn as the magenta placeholder");
        // The stored copy shares the placeholder's GL id and carries its flag, which tells the
        // destructor not to delete that id through this entry.
        return _loaded.emplace(key, _placeholder).first->second;
    }
    Entry entry = Upload(pixels, width, height, true);
    stbi_image_free(pixels);
    return _loaded.emplace(key, entry).first->second;
}

} // namespace engine
