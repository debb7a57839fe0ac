#pragma once
// Binds IAdService to one DummyAdService.

#include "engine/di/Container.h"

namespace Velmora {

class AdsInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
