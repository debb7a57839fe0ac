#pragma once
// PauseService, single and eager.

#include "engine/di/Installer.h"

namespace Velmora {

class PauseInstaller final : public engine::di::InstallerAsset {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
