#pragma once
// Scene installer of the interface: the dialog service (single) and the dialog's look.

#include <memory>

#include "engine/di/Installer.h"

namespace Velmora {

class ModalConfig;

class UiInstaller final : public engine::di::MonoInstaller {
public:
    std::shared_ptr<ModalConfig> modalConfig;

    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
