/*
 * Binds the bank service and its console commands as single instances in the container.
 */
#include "game/meta/resources/ResourceInstaller.h"

#include "game/meta/resources/ResourceConsoleCommands.h"
#include "game/meta/resources/ResourceService.h"

namespace Velmora {

void ResourceInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<ResourceService>().AsSingle();
    // The constructor is what registers the commands, so it cannot wait until something asks for
    // the object.
    container.Bind<ResourceConsoleCommands>().AsSingle().NonLazy();
}

} // namespace Velmora
