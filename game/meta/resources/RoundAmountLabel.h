#pragma once
// At game over: the amount of `resourceType` picked up in the level ("0" before any round amounts
// existed), followed by iconToApped.

#include <string>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/resources/ResourceType.h"

namespace engine {
class Text;
}

namespace Velmora {

class RoundAmountLabel final : public engine::Behaviour,
                               public engine::di::Injectable<RoundAmountLabel>,
                               public IAnyGameStateListener {
public:
    ResourceType resourceType = ResourceType::Coin;
    std::string iconToApped;

    void Init(Contexts& contexts);
    void OnAnyGameState(MetaEntity* entity, GameState current, GameState previous) override;

protected:
    void OnDestroy() override;

private:
    engine::Text* _label = nullptr;
    Contexts* _contexts = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
