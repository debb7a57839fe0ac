#pragma once
// Binds ComponentCache (single).

#include "engine/di/Container.h"

namespace Velmora {

class ComponentCacheInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
