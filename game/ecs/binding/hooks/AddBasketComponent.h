#pragma once
// Processor (named in componentProcessors): marks the basket.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddBasketComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
