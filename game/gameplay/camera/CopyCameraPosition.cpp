/*
 * Looks the main camera up anew in each update, so a replaced camera is followed, and stays put
 * when there is none.
 */
#include "game/gameplay/camera/CopyCameraPosition.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velmora {

void CopyCameraPosition::Update() {
    if (engine::Camera* camera = engine::Camera::Main(GetEngine()))
        GetTransform().SetPosition(camera->GetSceneObject().GetTransform().Position());
}

} // namespace Velmora
