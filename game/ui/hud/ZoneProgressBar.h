#pragma once
// The zone's row of level markers: as many shown as the zone has levels (CurrentZone), each marked
// played, current or to come by the current level's number (CurrentLevel).

#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"

namespace Velmora {

class LevelWidgetView;

class ZoneProgressBar final : public engine::Behaviour,
                              public engine::di::Injectable<ZoneProgressBar>,
                              public IAnyCurrentZoneListener,
                              public IAnyCurrentLevelListener {
public:
    // Authored, in order.
    std::vector<LevelWidgetView*> stageWidgets;

    void Init(Contexts& contexts);
    void OnAnyCurrentZone(MetaEntity* entity, std::int32_t number, const ZoneConfig* config) override;
    void OnAnyCurrentLevel(MetaEntity* entity, std::int32_t number, const LevelConfig* levelConfig) override;

protected:
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
    ecs::EntityRef<MetaEntity> _selfMeta;
};

} // namespace Velmora
