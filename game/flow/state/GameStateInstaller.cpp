/*
 * Binds GameStateService as a single, so one container hands out one shared instance.
 */
#include "game/flow/state/GameStateInstaller.h"

#include "engine/di/Container.h"
#include "game/flow/state/GameStateService.h"

namespace Velmora {

void GameStateInstaller::Install(engine::di::Container& container) { container.Bind<GameStateService>().AsSingle(); }

} // namespace Velmora
