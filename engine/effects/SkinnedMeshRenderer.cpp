/*
 * Looks up blend shapes by name and reads or writes their weights by index. The weight list may be
 * shorter than the name list: reads treat the missing tail as 0, and the first valid write fills
 * it with zeros.
 */
#include "engine/effects/SkinnedMeshRenderer.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

int SkinnedMeshRenderer::BlendShapeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i] == name) return static_cast<int>(i);
    return -1;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= blendShapeWeights.size()) return 0;
    return blendShapeWeights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Checked against the names, not the weights, so a shape without an authored weight can still
    // be set.
    if (index < 0 || index >= BlendShapeCount()) {
        Log::Error("skinned mesh '{}': no blend shape {} (it has {})", GetSceneObject().Name(), index,
                   BlendShapeCount());
        return;
    }
    if (blendShapeWeights.size() < blendShapes.size()) blendShapeWeights.resize(blendShapes.size(), 0.0f);
    blendShapeWeights[static_cast<std::size_t>(index)] = weight;
}

} // namespace engine
