#pragma once
// Binds SkinService (single) with the local clock and the engine's random generator (unless bound
// already), and creates the skin console commands eagerly.

#include "engine/di/Container.h"

namespace Velmora {

class SkinInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
