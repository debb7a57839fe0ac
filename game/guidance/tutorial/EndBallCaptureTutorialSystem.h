#pragma once
// The opponent pushed over completes BallCapture (while the step is switched on).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/guidance/tutorial/TutorialConfig.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

class EndBallCaptureTutorialSystem final : public ecs::ReactiveSystem<GameEntity>, public engine::di::Injectable<EndBallCaptureTutorialSystem> {
public:
    explicit EndBallCaptureTutorialSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;
    // Without a TutorialConfig, or with its ballCaptureStep off, the system does nothing.
    void Init(TutorialService& tutorial, TutorialConfig* config) {
        _tutorial = &tutorial;
        _enabled = config && config->ballCaptureStep;
    }

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    TutorialService* _tutorial = nullptr;
    bool _enabled = false;
};

} // namespace Velmora
