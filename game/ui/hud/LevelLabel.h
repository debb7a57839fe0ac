#pragma once
// Shows the level number: within its zone (WithinZone) or the total of completed levels (Absolute),
// plus `offset`, on every change of CurrentLevel. Text on its own object.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/flow/levels/LevelService.h"

namespace engine {
class Text;
}

namespace Velmora {

class LevelLabel final : public engine::Behaviour,
                         public engine::di::Injectable<LevelLabel>,
                         public IAnyCurrentLevelListener {
public:
    enum class Mode { Absolute = 0, WithinZone = 1 };

    // Authored.
    Mode mode = Mode::WithinZone;
    int offset = 1;

    void Init(Contexts& contexts, LevelService& levelService);
    void OnAnyCurrentLevel(MetaEntity* entity, std::int32_t number, const LevelConfig* levelConfig) override;

protected:
    void OnDestroy() override;

private:
    engine::Text* _label = nullptr;
    LevelService* _levelService = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
