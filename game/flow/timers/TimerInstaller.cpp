/*
 * Binds TimerService as a single, so users of one container share one instance.
 */
#include "game/flow/timers/TimerInstaller.h"

#include "engine/di/Container.h"
#include "game/flow/timers/TimerService.h"

namespace Velmora {

void TimerInstaller::Install(engine::di::Container& container) { container.Bind<TimerService>().AsSingle(); }

} // namespace Velmora
