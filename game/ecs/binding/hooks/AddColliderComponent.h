#pragma once
// Processor (named in componentProcessors): the main collider of the bound object (Collider, indexed by the
// collider). An object without one is reported and gets no component.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddColliderComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
