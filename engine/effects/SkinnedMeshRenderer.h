#pragma once
// A mesh deformed by bone objects and blend shapes. The bones are scene objects moved by the animator or
// physics; the blend-shape weights (0..100 by convention) are set here and drawn by the renderer.

#include <string>
#include <vector>

#include "engine/effects/Renderer.h"

namespace engine {

class Transform;

class SkinnedMeshRenderer final : public Renderer {
public:
    // Authored.
    std::string mesh;
    Transform* rootBone = nullptr;
    std::vector<Transform*> bones;
    std::vector<std::string> blendShapes; // names, by index
    std::vector<float> blendShapeWeights; // starting weights (missing ones are 0)

    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    // Index of a blend shape by name, or -1.
    int BlendShapeIndex(const std::string& name) const;
    // 0 for an index out of range.
    float GetBlendShapeWeight(int index) const;
    // An index out of range is logged as an error and ignored.
    void SetBlendShapeWeight(int index, float weight);
};

} // namespace engine
