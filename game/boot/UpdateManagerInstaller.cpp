/*
 * Binds the existing UpdateManager held in the updateManager field, so the container creates none
 * of its own.
 */
#include "game/boot/UpdateManagerInstaller.h"

#include "game/shared/loop/UpdateManager.h"

namespace Velmora {

void UpdateManagerInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<UpdateManager>().FromInstance(updateManager);
}

} // namespace Velmora
