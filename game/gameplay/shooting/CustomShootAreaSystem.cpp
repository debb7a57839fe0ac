/*
 * Turns trigger events between the player and a custom shoot area into a score override on the
 * player, which the throwing code later copies onto the ball.
 */
#include "game/gameplay/shooting/CustomShootAreaSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/ecs/binding/CollisionEventType.h"

namespace Velmora {

CustomShootAreaSystem::CustomShootAreaSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::Trigger().Added()) {}

// Stay events pass here too and fall through both branches of Execute.
bool CustomShootAreaSystem::Filter(InputEntity* entity) {
    if (!entity->hasTrigger()) return false;
    GameEntity* area = entity->trigger()->triggerEntity.Get();
    GameEntity* detector = entity->trigger()->detectorEntity.Get();
    return area && detector && area->hasCustomShootArea() && detector->isPlayer();
}

void CustomShootAreaSystem::Execute(std::vector<InputEntity*>& entities) {
    for (InputEntity* event : entities) {
        GameEntity* area = event->trigger()->triggerEntity.Get();
        GameEntity* player = event->trigger()->detectorEntity.Get();
        // The entities are looked up again because either may have gone since Filter ran.
        if (!area || !player) continue;
        const CollisionEventType type = event->trigger()->eventType;
        // Adding is guarded, so a player who already holds an override keeps its multiplier on
        // entering another area.
        if (type == CollisionEventType::Enter && !player->hasCharacterScoreOverride())
            player->AddCharacterScoreOverride(area->customShootArea()->scoreMultiplier);
        else if (type == CollisionEventType::Exit && player->hasCharacterScoreOverride())
            player->RemoveCharacterScoreOverride();
    }
}

} // namespace Velmora
