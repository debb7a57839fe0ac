#pragma once
// Binds the round's services in the game scene's container: the engine pieces the round's systems
// use (physics worlds, input, clock, random generator — unless a parent container already binds
// them), the CameraService over `mainCamera`, and the BallService.

#include "engine/di/Installer.h"

namespace engine {
class Camera;
}

namespace Velmora {

class RoundInstaller final : public engine::di::MonoInstaller {
public:
    engine::Camera* mainCamera = nullptr; // authored; none: directions are not turned

    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
