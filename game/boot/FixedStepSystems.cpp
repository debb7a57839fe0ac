#include "game/boot/FixedStepSystems.h"

#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Contexts.h"
#include "game/flow/levels/LevelSystems.h"
#include "game/flow/state/GameStateSystem.h"
#include "game/flow/timers/TimerSystem.h"
#include "game/gameplay/balls/SpawningSystem.h"
#include "game/gameplay/enemy/EnemySystem.h"
#include "game/gameplay/movement/MovementSystem.h"
#include "game/gameplay/movement/PhysicsSystem.h"
#include "game/gameplay/obstacles/ObstacleSystem.h"
#include "game/gameplay/shooting/BasketMovementDetectorSystem.h"
#include "game/gameplay/shooting/ScoreSystem.h"
#include "game/gameplay/shooting/ShootingSystem.h"
#include "game/gameplay/takeover/PlayerTacklingSystem.h"
#include "game/gameplay/takeover/TakeoverSystem.h"
#include "game/meta/collectibles/CollectibleSystems.h"
#include "game/meta/resources/ResourceSystems.h"
#include "game/meta/skins/SkinSystems.h"
#include "game/meta/storage/SaveSystem.h"

namespace Velmora {

// One row per member, in tick order; rows without a line of code have no systems yet.
FixedStepSystems::FixedStepSystems(Contexts& contexts) {
    Add<GameStateSystem>(contexts);     //  1 initial state, pool cleaning, save on game over
    Add<LevelSystems>(contexts);        //  2 level requests and loads, progress, stored level
    Add<TimerSystem>(contexts);         //  3 delayed calls that are due
    Add<PhysicsSystem>(contexts);       //  4 the explicit physics step, rigid bodies into components
    Add<MovementSystem>(contexts);      //  5 the characters' movement commands
    Add<ObstacleSystem>(contexts);      //  6 bumper cycles and contacts
    Add<EnemySystem>(contexts);         //  7 the opponent's own feature (no members)
    Add<CollectibleSystems>(contexts);  //  8 pickups of collectibles and balls
    Add<TakeoverSystem>(contexts);      //  9 tackles, knockouts, captures
    Add<ScoreSystem>(contexts);         // 10 score reset, goals, shoot areas
    Add<PlayerTacklingSystem>(contexts); // 11 the player's strike from a swipe
    Add<ShootingSystem>(contexts);      // 12 the player's throws and the magnets
    Add<BasketMovementDetectorSystem>(contexts); // 13 whether the basket moves
    Add<ResourceSystems>(contexts);     // 14 banked and round resources
    Add<SkinSystems>(contexts);         // 15 the worn skin
    Add<SpawningSystem>(contexts);      // 16 field points, ball respawn
    Add<SaveSystem>(contexts);          // 17 one flush for the step's save request
    Add<InputCleanupSystems>(contexts); // 18 destroys the step's one-shot input entities
}

} // namespace Velmora
