/*
 * Reacts when a fact gains its resourceCollected component: each such fact plays the sound of its
 * resource, gives one light haptic pulse and hands resource, place and amount to the shared
 * CollectFlights hub. Init has to run before the first Execute, since the three service pointers
 * start null and are used unchecked.
 */
#include "game/ui/hud/CollectFeedbackSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/meta/resources/ResourceType.h"

namespace Velmora {

CollectFeedbackSystem::CollectFeedbackSystem(Contexts& contexts)
    : ecs::ReactiveSystem<FactEntity>(contexts.fact, FactMatcher::ResourceCollected().Added()) {}

void CollectFeedbackSystem::Execute(std::vector<FactEntity*>& entities) {
    for (FactEntity* fact : entities) {
        switch (fact->resourceCollected()->resource) {
        case ResourceType::Coin: _sounds->Play(SoundId::Coin); break;
        case ResourceType::Key: _sounds->Play(SoundId::Key); break;
        case ResourceType::Gem: _sounds->Play(SoundId::Gem); break;
        }
        _haptics->Haptic(HapticFeedbcakType::LightImpact);
        _flights->Launch(fact->resourceCollected()->resource, fact->resourceCollected()->at, fact->resourceCollected()->amount);
    }
}

} // namespace Velmora
