#pragma once
// Processor (named in componentProcessors): marks the basket's magnet point, towards which shots are steered.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddBallMagnetComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
