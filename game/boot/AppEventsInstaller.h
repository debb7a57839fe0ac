#pragma once
// Binds the scene's ApplicationEventManager as the application event service.

#include "engine/di/Installer.h"

namespace Velmora {

class ApplicationEventManager;

class AppEventsInstaller final : public engine::di::MonoInstaller {
public:
    ApplicationEventManager* applicationEventManager = nullptr;
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
