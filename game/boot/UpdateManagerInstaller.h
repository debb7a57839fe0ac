/*
 * Declares the scene component that offers an UpdateManager for injection.
 */
#pragma once
// Binds the scene's UpdateManager.

#include "engine/di/Installer.h"

namespace Velmora {

class UpdateManager;

class UpdateManagerInstaller final : public engine::di::MonoInstaller {
public:
    // Filled from data; InstallBindings throws if it is still null.
    UpdateManager* updateManager = nullptr;
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
