#pragma once
// Binds the analytics hub (no providers) and IAnalyticsService to SkyvaultAnalyticsService, both
// created eagerly.

#include "engine/di/Container.h"

namespace Velmora {

class AnalyticsInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
