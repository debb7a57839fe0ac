#pragma once
// Entering gameplay outside zone 0 shows BallCapture until it was completed once (while the
// step is switched on).

#include "engine/di/Container.h"
#include "game/flow/state/EnterGameStateSystem.h"
#include "game/guidance/tutorial/TutorialConfig.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

class StartBallCaptureTutorialSystem final : public EnterGameStateSystem, public engine::di::Injectable<StartBallCaptureTutorialSystem> {
public:
    explicit StartBallCaptureTutorialSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}
    // Without a TutorialConfig, or with its ballCaptureStep off, the system does nothing.
    void Init(TutorialService& tutorial, TutorialConfig* config) {
        _tutorial = &tutorial;
        _enabled = config && config->ballCaptureStep;
    }

protected:
    void OnEnter(GameState previous) override;

private:
    TutorialService* _tutorial = nullptr;
    bool _enabled = false;
};

} // namespace Velmora
