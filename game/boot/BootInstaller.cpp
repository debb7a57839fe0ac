/*
 * Fills one container for the boot: the shared Contexts instance first, then storage, levels and
 * game state through their own installers, and last a single FrameTimer built by the container.
 */
#include "game/boot/BootInstaller.h"

#include "ecsgen/Contexts.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/flow/levels/LevelInstaller.h"
#include "game/flow/state/GameStateInstaller.h"
#include "game/meta/storage/StorageInstaller.h"

namespace Velmora {

void BootInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<Contexts>().FromInstance(Contexts::sharedInstance());
    StorageInstaller().InstallBindings(container);
    LevelInstaller::Install(container);
    GameStateInstaller::Install(container);
    container.Bind<FrameTimer>().AsSingle();
}

} // namespace Velmora
