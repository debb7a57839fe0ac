#pragma once
// The first active component of type T in the loaded scenes of the running engine (scenes in load
// order, each depth first), or null; null too when no engine runs. Inactive objects are skipped.

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

template <typename T> T* FindObjectOfType() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (engine::Scene* scene : engine->Scenes().LoadedScenes())
        for (engine::SceneObject* root : scene->RootObjects())
            if (T* found = root->GetComponentInChildren<T>())
                if (!found->IsDestroyed() && !found->GetSceneObject().IsDestroyed()) return found;
    return nullptr;
}

} // namespace Velmora
