#pragma once
// Processor (named in componentProcessors): the basket's moving body, at rest.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddBasketObjectComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
