/*
 * Registers the level load as a boot operation and LevelService as the single instance that runs
 * it.
 */
#include "game/flow/levels/LevelInstaller.h"

#include "engine/di/Container.h"
#include "game/flow/levels/LoadLevelBootOperation.h"

namespace Velmora {

void LevelInstaller::Install(engine::di::Container& container) {
    container.Bind<IBootOperation>().To<LoadLevelBootOperation>().AsSingle();
    container.Bind<LevelService>().AsSingle();
}

} // namespace Velmora
