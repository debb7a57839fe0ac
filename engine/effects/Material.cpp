/*
 * Copies materials and looks up their named properties, using find so that reading a missing name
 * never inserts an entry.
 */
#include "engine/effects/Material.h"

namespace engine {

// The property maps are duplicated, so setting a value on the copy leaves the source alone, but
// the Texture objects stay shared.
std::shared_ptr<Material> Material::CopyOf(const Material& source) {
    auto copy = std::make_shared<Material>();
    copy->shader = source.shader;
    copy->floats = source.floats;
    copy->colors = source.colors;
    copy->textures = source.textures;
    copy->textureOffsets = source.textureOffsets;
    copy->textureScales = source.textureScales;
    copy->depthTest = source.depthTest;
    copy->renderQueue = source.renderQueue;
    // Copying a copy links to the first material, not to the one in between: A to B to C gives C
    // the original A. The link is a shared_ptr, so it keeps A alive. A source not owned by a
    // shared_ptr yields null.
    if (source._original)
        copy->_original = source._original;
    else
        copy->_original = std::static_pointer_cast<const Material>(source.weak_from_this().lock());
    return copy;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors.find(name);
    return it == colors.end() ? Color::White() : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = textureOffsets.find(name);
    return it == textureOffsets.end() ? Vector2(0) : it->second;
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = textureScales.find(name);
    return it == textureScales.end() ? Vector2(1) : it->second;
}

} // namespace engine
