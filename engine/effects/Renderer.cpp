/*
 * Manages a renderer's material slots, swapping a shared asset for a private copy the first time a
 * slot is asked for writing. The _private flags run parallel to materials but can be shorter,
 * because materials is public and may be filled directly. Writers therefore grow the flags before
 * indexing them, and HasPrivateMaterial checks their length.
 */
#include "engine/effects/Renderer.h"

namespace engine {

namespace {
// SharedMaterialPtr returns a reference, so a missing slot needs a null pointer that outlives the
// call.
const MaterialPtr NoMaterial;
}

Material* Renderer::SharedMaterial(int slot) const {
    return SharedMaterialPtr(slot).get();
}

const MaterialPtr& Renderer::SharedMaterialPtr(int slot) const {
    if (slot < 0 || slot >= MaterialCount()) return NoMaterial;
    return materials[static_cast<std::size_t>(slot)];
}

void Renderer::SetSharedMaterial(MaterialPtr material, int slot) {
    if (slot < 0) return;
    auto index = static_cast<std::size_t>(slot);
    if (index >= materials.size()) materials.resize(index + 1);
    if (_private.size() < materials.size()) _private.resize(materials.size(), false);
    materials[index] = std::move(material);
    _private[index] = false;
}

// A negative slot counts as slot 0, and a slot past the end is created, so a reference can be
// returned for any index.
Material& Renderer::GetMaterial(int slot) {
    auto index = static_cast<std::size_t>(slot < 0 ? 0 : slot);
    if (index >= materials.size()) materials.resize(index + 1);
    if (_private.size() < materials.size()) _private.resize(materials.size(), false);
    if (!_private[index]) {
        materials[index] =
            materials[index] ? Material::CopyOf(*materials[index]) : std::make_shared<Material>();
        _private[index] = true;
    }
    return *materials[index];
}

bool Renderer::HasPrivateMaterial(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < _private.size() &&
           _private[static_cast<std::size_t>(slot)];
}

} // namespace engine
