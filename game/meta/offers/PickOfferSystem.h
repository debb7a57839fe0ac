#pragma once
// At every game over picks the offer of the result screen: the next queue position (advancing at
// every game over, won or lost, valid or not) and, when offers apply (enabled, zone reached, a queue,
// a won level), that entry as validated now: 3 banked keys exactly → ChestRoom; a Present needs a
// rewarded video; a Shop needs coins for a Common or an Epic draw. Keys and coins are judged without
// what the level just won brought, whether or not the resource systems banked it already in this
// step (a game over written late in a step is banked before this system sees it in the next).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/meta/offers/OfferType.h"
#include "game/meta/offers/OffersConfig.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/SkinService.h"
#include "game/services/ads/IAdService.h"

namespace Velmora {

class PickOfferSystem final : public ecs::ReactiveSystem<MetaEntity>, public engine::di::Injectable<PickOfferSystem> {
public:
    explicit PickOfferSystem(Contexts& contexts);
    using ecs::ReactiveSystem<MetaEntity>::Execute;
    void Init(OffersConfig& offersConfig, SkinService& skinService, ResourceService& resourceService,
              IAdService& adService) {
        _offersConfig = &offersConfig;
        _skinService = &skinService;
        _resourceService = &resourceService;
        _adService = &adService;
    }

    // The queued offer as it applies now.
    OfferType Validate(OfferType queued) const;

protected:
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    Contexts& _contexts;
    OffersConfig* _offersConfig = nullptr;
    SkinService* _skinService = nullptr;
    ResourceService* _resourceService = nullptr;
    IAdService* _adService = nullptr;
};

} // namespace Velmora
