#pragma once
// Authoring behaviour on a field area whose shots score with their own multiplier.

#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddCustomShootAreaComponent final : public engine::Behaviour, public ISceneObjectEntity {
public:
    // Authored.
    std::int32_t scoreMultiplier = 10;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
