#pragma once
// Base of the components the renderer draws: a list of material slots over shared material assets.
// Headless code reads and writes the materials; the renderer draws what they say. Reading a slot's
// material for writing (GetMaterial) gives the renderer a private copy on first use, so the shared asset
// and every other renderer keep their values.

#include <memory>
#include <vector>

#include "engine/effects/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
public:
    // Authored: the shared materials, one per slot.
    std::vector<MaterialPtr> materials;
    int sortingOrder = 0;

    int MaterialCount() const { return static_cast<int>(materials.size()); }
    // The material of a slot as it is (shared asset or private copy); null for a missing slot.
    Material* SharedMaterial(int slot = 0) const;
    const MaterialPtr& SharedMaterialPtr(int slot = 0) const;
    // Replaces the slot's material (growing the list when needed); the slot no longer has a private copy.
    void SetSharedMaterial(MaterialPtr material, int slot = 0);
    // The slot's private copy, made from the shared material on first call (a default material when the
    // slot is empty). Later SetSharedMaterial calls drop it.
    Material& GetMaterial(int slot = 0);
    bool HasPrivateMaterial(int slot = 0) const;

private:
    std::vector<bool> _private;
};

} // namespace engine
