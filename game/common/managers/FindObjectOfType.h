#pragma once
// The first active component of type T in the loaded scenes of `scenes` (scenes in load order,
// each depth first), or null. Inactive objects are skipped.

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

template <typename T> T* FindObjectOfType(const engine::SceneManager& scenes) {
    for (engine::Scene* scene : scenes.LoadedScenes())
        for (engine::SceneObject* root : scene->RootObjects())
            if (T* found = root->GetComponentInChildren<T>())
                if (!found->IsDestroyed() && !found->GetSceneObject().IsDestroyed()) return found;
    return nullptr;
}

} // namespace Velmora
