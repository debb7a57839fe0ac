#include "game/boot/FixedStepSystems.h"

#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Contexts.h"
#include "game/flow/levels/LevelSystems.h"
#include "game/flow/state/GameStateSystem.h"
#include "game/flow/timers/TimerSystem.h"
#include "game/meta/storage/SaveSystem.h"

namespace Velmora {

// One row per member, in tick order; rows without a line of code have no systems yet.
FixedStepSystems::FixedStepSystems(Contexts& contexts) {
    Add<GameStateSystem>(contexts);     //  1 initial state, pool cleaning, save on game over
    Add<LevelSystems>(contexts);        //  2 level requests and loads, progress, stored level
    Add<TimerSystem>(contexts);         //  3 delayed calls that are due
    //                                      4 PhysicsSystem
    //                                      5 MovementSystem
    //                                      6 ObstacleSystem
    //                                      7 EnemySystem
    //                                      8 CollectibleSystems
    //                                      9 TakeoverSystem
    //                                     10 ScoreSystem
    //                                     11 PlayerTacklingSystem
    //                                     12 ShootingSystem
    //                                     13 BasketMovementDetectorSystem
    //                                     14 ResourceSystems
    //                                     15 SkinSystems
    //                                     16 SpawningSystem
    Add<SaveSystem>(contexts);          // 17 one flush for the step's save request
    Add<InputCleanupSystems>(contexts); // 18 destroys the step's one-shot input entities
}

} // namespace Velmora
