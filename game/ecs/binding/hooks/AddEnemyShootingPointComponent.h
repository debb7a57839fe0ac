#pragma once
// Processor (named in componentProcessors): a place from which the opponent shoots, free at first.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddEnemyShootingPointComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddEnemyShootingPointComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
