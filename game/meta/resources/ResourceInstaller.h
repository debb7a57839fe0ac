#pragma once
// Binds ResourceService (single) and creates the resource console commands eagerly.

#include "engine/di/Container.h"

namespace Velmora {

class ResourceInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
