#pragma once
// Scene installer of the world-space UI widget pool: IObjectPoolService with id "WorldUI" →
// WorldUIPoolService (single, made on first use). Placed next to the ObjectPoolInstaller in a scene
// that shows world-space widgets.

#include "engine/di/Installer.h"

namespace Velmora {

class WorldUIPoolInstaller final : public engine::di::MonoInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
