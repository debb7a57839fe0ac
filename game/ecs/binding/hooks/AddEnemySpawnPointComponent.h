#pragma once
// Processor (named in componentProcessors): marks a place where the opponent is placed.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddEnemySpawnPointComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddEnemySpawnPointComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
