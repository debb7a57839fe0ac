/*
 * Describes Camera to the registry by pairing each listed name with a member pointer; the limits 0
 * and 179 are chained straight after fieldOfView.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Camera.h"

namespace engine {

void RegisterSceneTypes(TypeRegistry& registry) {
    registry.Component<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Above(0)
        .Max(179)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
}

} // namespace engine
