#pragma once
// Processor (named in componentProcessors): marks where the player's character reappears.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddPlayerSpawnPointComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddPlayerSpawnPointComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
