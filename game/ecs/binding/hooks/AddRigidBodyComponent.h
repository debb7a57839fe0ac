#pragma once
// Processor (named in componentProcessors): the rigid body of the bound object, when it has one.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddRigidBodyComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
