#include "game/boot/BootInstaller.h"

#include "ecsgen/Contexts.h"
#include "game/boot/FrameTimer.h"
#include "game/flow/levels/LevelInstaller.h"
#include "game/flow/state/GameStateInstaller.h"
#include "game/meta/storage/StorageInstaller.h"
#include "game/meta/storage/StorageInstaller.h"

namespace Velmora {

void BootInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<Contexts>().FromInstance(Contexts::sharedInstance());
    StorageInstaller().InstallBindings(container);
    // Installs LevelInstaller and GameStateInstaller here, after the storage, as those services land.
    container.Bind<FrameTimer>().AsSingle();
}

} // namespace Velmora
