#pragma once
// A mesh deformed by bone objects and blend shapes. The bones are scene objects moved by the animator or
// physics; the blend-shape weights (0..100 by convention) are set here and drawn by the renderer.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/effects/Renderer.h"

namespace engine {

class SceneObject;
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

    // Kept by the window's renderer: the objects a skinned model's joints were found on (by name, below
    // the skeleton beside it), for as long as they live and the renderer keeps its mesh and parent. No
    // bones: the model stands in its own pose.
    struct BoneBinding {
        bool bound = false;
        std::string mesh;
        WeakRef<SceneObject> parent;
        std::vector<WeakRef<SceneObject>> bones;
    };
    mutable BoneBinding boneBinding;
};

} // namespace engine
