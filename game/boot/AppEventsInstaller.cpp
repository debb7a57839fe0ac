#include "game/boot/AppEventsInstaller.h"

#include "game/boot/ApplicationEventManager.h"

namespace Velmora {

void AppEventsInstaller::InstallBindings(engine::di::Container& container) {
    // An instance binding is already the one object; AsSingle() after it would ask the container to build one.
    container.Bind<IApplicationEventService>().FromInstance(applicationEventManager);
}

} // namespace Velmora
