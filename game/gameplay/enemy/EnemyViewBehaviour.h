#pragma once
// On the opponent's template: gives its entity an empty carried stack when it is made (the binding
// links the object to the entity), and its navigation agent the speed and acceleration of the
// current field's opponent settings (EnemyConfig), when the field names some.

#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class EnemyViewBehaviour final : public engine::Behaviour, public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
