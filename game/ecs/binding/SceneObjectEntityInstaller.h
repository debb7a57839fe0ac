#pragma once
// Binds EntityProcessorService (single) and then every type of its AutoProcessorTypes, in list
// order, as a single ISceneObjectEntity: one shared processor instance per class.

#include "engine/di/Container.h"

namespace Velmora {

class SceneObjectEntityInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
