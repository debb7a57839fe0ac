#include "game/boot/ApplicationEventManager.h"

namespace Velmora {

void ApplicationEventManager::Init() {
    _applicationQuit = std::make_unique<BetterEvent<>>(10);
    _applicationPause = std::make_unique<BetterEvent<bool>>(10);
}

void ApplicationEventManager::EnsureEvents() {
    // Subscribers may reach the service before the container injected it.
    if (!_applicationQuit) Init();
}

void ApplicationEventManager::OnApplicationQuit() {
    EnsureEvents();
    _applicationQuit->Invoke();
}

void ApplicationEventManager::OnApplicationPause(bool paused) {
    EnsureEvents();
    _applicationPause->Invoke(paused);
}

} // namespace Velmora
