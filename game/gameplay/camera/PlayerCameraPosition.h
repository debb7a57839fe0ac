#pragma once
// Camera-rig target: stands behind the player on the line from the player towards a point
// lookBehindBasketAmount behind the basket, cameraDistance back and cameraHeight up. Moves after
// every other per-frame work; does nothing while there is no player.

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "ecsgen/Contexts.h"

namespace Velmora {


class PlayerCameraPosition final : public engine::Behaviour, public engine::di::Injectable<PlayerCameraPosition> {
public:
    float cameraHeight = 9;
    float cameraDistance = 8;
    float lookBehindBasketAmount = 5;

    void Init(Contexts& contexts) { _contexts = &contexts; }

protected:
    void LateUpdate() override;

private:
    Contexts* _contexts = nullptr;
};

} // namespace Velmora
