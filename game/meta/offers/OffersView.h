#pragma once
// On the level-result screen: shows the panel of the chosen offer (noOffer for None; DefenderShop
// hides them all), and the view itself only after a won level.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/offers/OfferType.h"

namespace engine {
class SceneObject;
}

namespace Velmora {

class OffersView final : public engine::Behaviour,
                         public engine::di::Injectable<OffersView>,
                         public IAnyOfferListener,
                         public IAnyGameResultListener {
public:
    engine::SceneObject* shopOffer = nullptr;
    engine::SceneObject* noAdsOffer = nullptr;
    engine::SceneObject* presentOffer = nullptr;
    engine::SceneObject* noOffer = nullptr;
    engine::SceneObject* chestRoom = nullptr;

    void Init(Contexts& contexts);
    void OnAnyOffer(MetaEntity* entity, OfferType value, std::int32_t queueIdx) override;
    void OnAnyGameResult(MetaEntity* entity, GameResult value) override;

    void Show(OfferType offer);

protected:
    void OnDestroy() override;

private:
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
