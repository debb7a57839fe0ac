#pragma once
// Bindings of the parent container (the boot scene's): seen by every scene container below it.

#include "engine/di/Installer.h"

namespace Velmora {

class BootInstaller final : public engine::di::InstallerAsset {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
