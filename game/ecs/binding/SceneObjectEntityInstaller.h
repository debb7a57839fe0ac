#pragma once
// Binds EntityProcessorService (single) and then every shared entity processor of the game (the list
// lives in the installer's source), in list order, as a single ISceneObjectEntity: one instance per class.

#include "engine/di/Container.h"

namespace Velmora {

class SceneObjectEntityInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
