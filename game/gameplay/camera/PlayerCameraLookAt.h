#pragma once
// Camera-rig target: follows the player's object every frame (nothing while there is no player).

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "ecsgen/Contexts.h"

namespace Velmora {


class PlayerCameraLookAt final : public engine::Behaviour, public engine::di::Injectable<PlayerCameraLookAt> {
public:
    void Init(Contexts& contexts) { _contexts = &contexts; }

protected:
    void Update() override;

private:
    Contexts* _contexts = nullptr;
};

} // namespace Velmora
