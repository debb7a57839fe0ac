/*
 * Makes the container hand out one shared SaveService, built only once something asks for it.
 */
#include "game/meta/storage/SaveInstaller.h"

#include "ecsgen/Contexts.h"
#include "game/meta/storage/SaveService.h"

namespace Velmora {

void SaveInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<SaveService>().AsSingle();
}

} // namespace Velmora
