#pragma once
// Processor (named in componentProcessors): the character controller of the bound object.
// An object without one is reported and gets no component.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddCharacterControllerComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
