/*
 * Binds the pool interface to one shared world-space pool, told apart by its id.
 */
#include "game/ui/pooling/WorldUIPoolInstaller.h"

#include "game/ui/pooling/WorldUIPoolService.h"

namespace Velmora {

void WorldUIPoolInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<IObjectPoolService>().To<WorldUIPoolService>().AsSingle().WithId("WorldUI");
}

} // namespace Velmora
