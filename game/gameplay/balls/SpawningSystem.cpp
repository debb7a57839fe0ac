#include "game/gameplay/balls/SpawningSystem.h"

#include "game/gameplay/balls/BallRespawnSystem.h"
#include "game/gameplay/balls/GatherSpawnPointsSystem.h"
#include "game/gameplay/enemy/EnemyRespawnSystem.h"

namespace Velmora {

SpawningSystem::SpawningSystem(Contexts& contexts) {
    Add<GatherSpawnPointsSystem>(contexts); // the field's points, on entering Gameplay
    Add<EnemyRespawnSystem>(contexts);      // the opponent back on the field after a fall
    Add<BallRespawnSystem>(contexts);       // a new ball for each one that scored or left the map
}

} // namespace Velmora
