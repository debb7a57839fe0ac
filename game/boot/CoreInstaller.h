#pragma once
// Bindings of the game scene's container: the system trees, the controller and the game services.

#include "engine/di/Installer.h"

namespace Velmora {

class CoreInstaller final : public engine::di::InstallerAsset {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
