#include "game/common/devtools/DevelopmentOnly.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

void DevelopmentOnly::Awake() {
    if (GetEngine().Config().developerMode) return;
    // Gone before anyone can click it: inactive now, destroyed at the end of the frame.
    GetSceneObject().SetActive(false);
    GetEngine().Scenes().Destroy(GetSceneObject());
}

} // namespace Velmora
