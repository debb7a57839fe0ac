#pragma once
// Authoring behaviour on a character: adds empty Hands while bound and removes them on unbinding.

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddHandsComponent final : public engine::Behaviour, public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
