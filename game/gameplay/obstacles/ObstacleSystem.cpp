#include "game/gameplay/obstacles/ObstacleSystem.h"

#include "game/gameplay/obstacles/ObstacleActivationSystem.h"
#include "game/gameplay/obstacles/ObstacleReactiveSystem.h"

namespace Velmora {

ObstacleSystem::ObstacleSystem(Contexts& contexts) {
    Add<ObstacleActivationSystem>(contexts); // each ready bumper starts its cycle
    Add<ObstacleReactiveSystem>(contexts);   // contacts with bumpers push characters and knock balls away
}

} // namespace Velmora
