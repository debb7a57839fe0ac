/*
 * Registers PauseService eagerly, so its tweens exist before the first pause.
 */
#include "game/flow/pause/PauseInstaller.h"

#include "game/flow/pause/PauseService.h"

namespace Velmora {

void PauseInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<PauseService>().AsSingle().NonLazy();
}

} // namespace Velmora
