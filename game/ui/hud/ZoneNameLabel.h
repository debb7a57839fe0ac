#pragma once
// The zone's name in the zone bar: on every change of CurrentZone, the LocalizeLabel on its object
// shows the zone's name key (ZoneConfig::name); a zone without a name leaves the text empty.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"

namespace Velmora {

class ZoneNameLabel final : public engine::Behaviour,
                            public engine::di::Injectable<ZoneNameLabel>,
                            public IAnyCurrentZoneListener {
public:
    void Init(Contexts& contexts);
    void OnAnyCurrentZone(MetaEntity* entity, std::int32_t number, const ZoneConfig* config) override;

protected:
    void OnDestroy() override;

private:
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
