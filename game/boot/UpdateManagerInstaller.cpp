#include "game/boot/UpdateManagerInstaller.h"

#include <stdexcept>

#include "game/shared/loop/UpdateManager.h"

namespace Velmora {

void UpdateManagerInstaller::InstallBindings(engine::di::Container& container) {
    if (!updateManager) throw std::runtime_error("UpdateManagerInstaller: updateManager is not set");
    container.Bind<UpdateManager>().FromInstance(*updateManager);
}

} // namespace Velmora
