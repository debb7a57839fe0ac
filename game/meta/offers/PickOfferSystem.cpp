/*
 * Reacts to the game state becoming GameOver and writes one offer, a type plus a queue position,
 * to the meta context. That stored position is the system's only memory: the next run reads it
 * back to continue the queue. Execute checks the general conditions and leaves those of the single
 * entry to Validate, which uses the services passed to Init, so Init must come first.
 */
#include "game/meta/offers/PickOfferSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/shared/GameState.h"
#include "game/meta/offers/OffersConfig.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/SkinService.h"
#include "game/services/ads/IAdService.h"

namespace Velmora {

PickOfferSystem::PickOfferSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::GameState().Added()), _contexts(contexts) {}

bool PickOfferSystem::Filter(MetaEntity* entity) {
    return entity->hasGameState() && entity->gameState()->current == GameState::GameOver;
}

OfferType PickOfferSystem::Validate(OfferType queued) const {
    // Tested before the entry's type, so three keys override whatever was queued, even None.
    if (_resourceService->GetAmountBeforeRound(ResourceType::Key) == 3) return OfferType::ChestRoom;
    if (queued == OfferType::Present) return _adService->IsRewardedAvailable() ? OfferType::Present : OfferType::None;
    if (queued == OfferType::Shop) {
        const int coins = _resourceService->GetAmountBeforeRound(ResourceType::Coin);
        // The shop is dropped only when both costs are out of reach: with costs of 100 and 300,
        // 100 coins keep it and 99 do not.
        if (coins < _skinService->GetSkinCost(Rarity::Common) && coins < _skinService->GetSkinCost(Rarity::Epic))
            return OfferType::None;
        return OfferType::Shop;
    }
    return queued;
}

void PickOfferSystem::Execute(std::vector<MetaEntity*>&) {
    const auto& queue = _offersConfig->offerQueue;
    const int length = static_cast<int>(queue.size());
    int index = 0;
    // In a queue of 3, position 2 wraps to (2 + 1) % 3 = 0; the length test keeps an empty queue
    // from causing a modulo by zero.
    if (_contexts.meta.hasOffer() && length > 0) index = (_contexts.meta.offer()->queueIdx + 1) % length;
    const bool valid = _offersConfig->offersEnabled && _contexts.meta.hasCurrentZone() &&
                       _contexts.meta.currentZone()->number >= _offersConfig->minZoneForOffers && length > 0 &&
                       _contexts.meta.hasGameResult() && _contexts.meta.gameResult()->value == GameResult::Success;
    // The queue is indexed only when valid, which includes length > 0, so an empty queue is not
    // read.
    const OfferType offer = valid ? Validate(queue[static_cast<std::size_t>(index)]) : OfferType::None;
    _contexts.meta.ReplaceOffer(offer, index);
}

} // namespace Velmora
