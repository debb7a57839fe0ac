/*
 * Stateless helpers that test a layer mask and move a whole subtree to one layer.
 */
#include "game/common/engine/QzEngineExtensions.h"

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Velmora::QzEngineExtensions {

bool Contains(std::uint32_t mask, int layer) {
    // Checked before the shift, because shifting by a negative or too large count is undefined.
    if (layer < 0 || layer >= engine::Layers::Count) return false;
    return (mask & (1u << layer)) != 0;
}

void ChangeLayersRecursively(engine::Transform& trans, int layer) {
    trans.GetSceneObject().SetLayer(layer);
    for (engine::Transform* child : trans.Children()) ChangeLayersRecursively(*child, layer);
}

} // namespace Velmora::QzEngineExtensions
