#pragma once
// The present of a game-over offer: a tap shows a rewarded video of `placement`; when the reward is
// earned, `amount` of `resourceType` is banked and `panel` (the offer) hides.

#include <string>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/resources/ResourceType.h"
#include "game/meta/resources/ResourceService.h"
#include "game/services/ads/IAdService.h"

namespace engine {
class SceneObject;
}

namespace Velmora {


class RewardedPresentButton final : public engine::Behaviour, public engine::di::Injectable<RewardedPresentButton> {
public:
    // Authored.
    std::string placement = "present";
    ResourceType resourceType = ResourceType::Coin;
    int amount = 100;
    engine::SceneObject* panel = nullptr;

    void Init(IAdService& adService, ResourceService& resourceService) {
        _adService = &adService;
        _resourceService = &resourceService;
    }
    void Click();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IAdService* _adService = nullptr;
    ResourceService* _resourceService = nullptr;
    int _clickListener = 0;
};

} // namespace Velmora
