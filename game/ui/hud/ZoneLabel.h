#pragma once
// Shows the zone number plus `offset` on every change of CurrentZone, in the first Text among its
// children (its own included).

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

namespace Velmora {

class ZoneLabel final : public engine::Behaviour,
                        public engine::di::Injectable<ZoneLabel>,
                        public IAnyCurrentZoneListener {
public:
    // Authored.
    int offset = 1;

    void Init(Contexts& contexts);
    void OnAnyCurrentZone(MetaEntity* entity, std::int32_t number, const ZoneConfig* config) override;

protected:
    void OnDestroy() override;

private:
    engine::Text* _label = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
