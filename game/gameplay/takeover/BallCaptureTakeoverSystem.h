#pragma once
// The capture takeover (behind TakeoverConfig.captureTakeover; off in the control configuration):
// a character whose detector keeps touching the opponent fills the progress of the opponent's ball
// by one fixed step × ballCaptureTimeMultiplier per contact event, and at 0.99 takes it (pushed
// with CaptureAttack). Leaving the contact, falling or striking resets the progress and ends the
// batch. Only in Gameplay, never during the SwipeToAttack tutorial step.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/gameplay/movement/MovementConfig.h"
#include "game/gameplay/takeover/TakeoverConfig.h"

namespace Velmora {

class BallCaptureTakeoverSystem final : public ecs::ReactiveSystem<InputEntity>,
                                        public engine::di::Injectable<BallCaptureTakeoverSystem> {
public:
    static constexpr float CapturedProgress = 0.99f;

    explicit BallCaptureTakeoverSystem(Contexts& contexts);
    void Init(TakeoverConfig& takeoverConfig, MovementConfig& movementConfig, FrameTimer& frameTimer,
              IObjectPoolService& objectPoolService);

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    Contexts& _contexts;
    TakeoverConfig* _takeoverConfig = nullptr;
    MovementConfig* _movementConfig = nullptr;
    FrameTimer* _frameTimer = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
};

} // namespace Velmora
