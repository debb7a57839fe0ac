#pragma once
// On the opponent's template: gives its entity an empty carried stack when it is made (the binding
// links the object to the entity).

#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class EnemyViewBehaviour final : public engine::Behaviour, public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
