#pragma once
// Scene installer of the pools: IObjectPoolService → ObjectPoolManager (single, made at start) and the
// authored pool root, given to ObjectPoolManager only (the world-space widget pool has its own
// installer, WorldUIPoolInstaller). A missing root stops the installation with
// an error naming the installer's object.

#include <string_view>

#include "engine/di/Installer.h"

namespace engine {
class Transform;
}

namespace Velmora {

class ObjectPoolInstaller final : public engine::di::MonoInstaller {
public:
    // Authored: the parent of every pool object.
    engine::Transform* objectPoolRoot = nullptr;

    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
