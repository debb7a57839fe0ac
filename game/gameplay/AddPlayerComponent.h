#pragma once
// Authoring behaviour on the player's character: marks its entity as the Player, standing still.

#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddPlayerComponent final : public engine::Behaviour, public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
