#pragma once
// Authoring behaviour on a collectible: adds Resource, the type and amount it grants.

#include <string_view>

#include "ecsgen/Types.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddResourceComponent final : public engine::Behaviour, public ISceneObjectEntity {
public:
    // Authored.
    Resource resource{};

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
