#pragma once
// Processor (named in componentProcessors): the opponent, starting idle with no destination and no shooting
// point.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddEnemyComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddEnemyComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
