#include "game/boot/FixedStepSystems.h"

#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Contexts.h"

namespace Velmora {

// Rows in tick order. Rows whose systems do not exist yet are listed so the order stays visible.
FixedStepSystems::FixedStepSystems(Contexts& contexts) {
    //  1 GameStateSystem          2 LevelSystems          3 TimerSystem
    //  4 PhysicsSystem            5 MovementSystem        6 ObstacleSystem
    //  7 EnemySystem              8 CollectibleSystems    9 TakeoverSystem
    // 10 ScoreSystem             11 PlayerTacklingSystem 12 ShootingSystem
    // 13 BasketMovementDetectorSystem                    14 ResourceSystems
    // 15 SkinSystems             16 SpawningSystem       17 SaveSystem
    //                                                    (rows 1-17: not in the game yet)
    Add<InputCleanupSystems>(contexts); // 18 destroys the step's one-shot input entities
}

} // namespace Velmora
