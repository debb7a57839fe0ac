/*
 * Looks up the binding once, at start, and has it gather this subtree if it already holds an
 * entity.
 */
#include "game/ecs/binding/SceneObjectEntityExtender.h"

#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void SceneObjectEntityExtender::Start() {
    _goe = GetSceneObject().GetComponentInParent<SceneObjectEntity>();
    if (_goe && _goe->Entity()) _goe->GetInterfacesFromTransform(GetTransform(), true);
}

} // namespace Velmora
