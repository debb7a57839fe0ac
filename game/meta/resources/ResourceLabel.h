#pragma once
// A text showing the banked amount of one resource. With richText the label's authored text is a
// format whose argument 0 is the amount ("{0} <sprite=coin>"); otherwise the amount in plain decimal.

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

class ResourceLabel final : public engine::Behaviour,
                            public engine::di::Injectable<ResourceLabel>,
                            public IAnyStoredResourcesListener {
public:
    ResourceType resourceType = ResourceType::Coin;
    bool richText = false;

    void Init(Contexts& contexts);
    void OnAnyStoredResources(MetaEntity* entity, const std::map<ResourceType, std::int32_t>& values) override;

protected:
    void OnDestroy() override;

private:
    void Show(int amount);

    engine::Text* _label = nullptr;
    std::string _format;
    ecs::EntityRef<MetaEntity> _listener;
};

// The label's text for an amount: `format` with the amount as argument 0 when rich, else the amount.
// A format that does not format shows the amount.
std::string FormatResourceAmount(const std::string& format, bool rich, int amount);
// The amount of `type` in a resource map (0 when absent).
int AmountIn(const std::map<ResourceType, std::int32_t>& values, ResourceType type);

} // namespace Velmora
