/*
 * Turns a trigger-enter contact into a magnet pull by putting MagnetForce on the touched
 * collectible, with the puller and start time.
 */
#include "game/meta/collectibles/CatchCollectibleWithMagnetSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"

namespace Velmora {

CatchCollectibleWithMagnetSystem::CatchCollectibleWithMagnetSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

bool CatchCollectibleWithMagnetSystem::FilterDetectorEntity(GameEntity* detector) {
    return detector && (detector->isCollectibleMagnet() || detector->hasBall());
}

bool CatchCollectibleWithMagnetSystem::FilterTriggerEntity(GameEntity* item) {
    // Collected items and items already in flight are left out.
    return item && item->isCollectible() && !item->hasCollected() && item->hasResource() && !item->hasMagnetForce();
}

void CatchCollectibleWithMagnetSystem::Execute(InputEntity*, GameEntity* detector, GameEntity* item) {
    if (!detector || !item || item->hasMagnetForce()) return;
    // The ball test comes first, so a detector that is both ball and magnet pulls towards the
    // ball's last owner.
    GameEntity* target = detector->hasBall() ? detector->ball()->lastOwner.Get() : detector;
    if (!target) return; // a ball nobody threw yet
    item->ReplaceMagnetForce(target, _frameTimer->ScaledTime);
}

} // namespace Velmora
