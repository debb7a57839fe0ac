#include "game/boot/AppEventsInstaller.h"

#include <stdexcept>

#include "game/boot/ApplicationEventManager.h"

namespace Velmora {

void AppEventsInstaller::InstallBindings(engine::di::Container& container) {
    if (!applicationEventManager) throw std::runtime_error("AppEventsInstaller: applicationEventManager is not set");
    container.Bind<IApplicationEventService>().FromInstance(*applicationEventManager).AsSingle();
}

} // namespace Velmora
