#pragma once
// The tutorial's extra balls come from the ball service.

#include "game/gameplay/balls/BallService.h"
#include "game/guidance/tutorial/ITutorialBalls.h"

namespace Velmora {

class TutorialBalls final : public ITutorialBalls {
public:
    explicit TutorialBalls(BallService& ballService) : _ballService(ballService) {}
    void SpawnNewBall(const engine::Vector3& position) override { _ballService.SpawnNewBall(position); }

private:
    BallService& _ballService;
};

} // namespace Velmora
