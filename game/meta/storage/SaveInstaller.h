#pragma once
// Binds SaveService (single) in the game scene's container.

#include "engine/di/Container.h"

namespace Velmora {

class SaveInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
