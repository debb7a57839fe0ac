#pragma once
// A text showing banked plus round amount of one resource during a level (the round amount counts 0
// until it exists), in the same two forms as ResourceLabel; each change punches the label's scale
// unless `punchOnChange` is off (the HUD punches its counters as the collected icons arrive).

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "game/meta/resources/ResourceType.h"

namespace engine {
class Text;
}

namespace Velmora {

class RoundResourceLabel final : public engine::Behaviour,
                                 public engine::di::Injectable<RoundResourceLabel>,
                                 public IAnyRoundResourcesListener {
public:
    ResourceType resourceType = ResourceType::Coin;
    bool richText = false;
    bool punchOnChange = true;

    void Init(Contexts& contexts);
    void OnAnyRoundResources(MetaEntity* entity, const std::map<ResourceType, std::int32_t>& values) override;

protected:
    void OnDestroy() override;

private:
    void Refresh();

    engine::Text* _label = nullptr;
    Contexts* _contexts = nullptr;
    std::string _format;
    engine::tweens::VibrationTween _punchTween;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
