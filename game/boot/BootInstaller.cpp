#include "game/boot/BootInstaller.h"

#include "ecsgen/Contexts.h"
#include "game/boot/FrameTimer.h"

namespace Velmora {

void BootInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<Contexts>().FromInstance(Contexts::sharedInstance());
    // Installs StorageInstaller, LevelInstaller and GameStateInstaller here as those services land.
    container.Bind<FrameTimer>().AsSingle();
}

} // namespace Velmora
