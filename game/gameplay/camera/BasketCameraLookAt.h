#pragma once
// Camera-rig target: stands on the basket every frame while there is a player.

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "ecsgen/Contexts.h"

namespace Velmora {


class BasketCameraLookAt final : public engine::Behaviour, public engine::di::Injectable<BasketCameraLookAt> {
public:
    void Init(Contexts& contexts) { _contexts = &contexts; }

protected:
    void Update() override;

private:
    Contexts* _contexts = nullptr;
};

} // namespace Velmora
