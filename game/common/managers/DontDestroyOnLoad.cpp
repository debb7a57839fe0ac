#include "game/common/managers/DontDestroyOnLoad.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Velmora {

void DontDestroyOnLoad(engine::SceneObject& object) {
    engine::SceneManager& scenes = object.GetEngine().Scenes();
    engine::Scene* keep = scenes.GetSceneByName(PersistentSceneName);
    if (!keep) {
        engine::Scene* active = scenes.ActiveScene();
        keep = &scenes.CreateScene(PersistentSceneName);
        // Creating a scene makes it active only when none was; new objects keep going where they went.
        if (active) scenes.SetActiveScene(active);
    }
    keep->AdoptRoot(object.GetTransform().Root().GetSceneObject());
}

} // namespace Velmora
