/*
 * Binds the tutorial service and its ball spawner as singles, so whoever asks the container shares
 * one instance.
 */
#include "game/guidance/tutorial/TutorialInstaller.h"

#include "game/guidance/tutorial/TutorialBalls.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

void TutorialInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<TutorialService>().AsSingle();
    container.Bind<ITutorialBalls>().To<TutorialBalls>().AsSingle();
}

} // namespace Velmora
