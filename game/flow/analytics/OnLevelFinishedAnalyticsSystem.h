#pragma once
// Entering game over reports the level completed (a won level) or failed, with the completed count
// at that moment.

#include "engine/di/Container.h"
#include "game/flow/levels/LevelService.h"
#include "game/flow/state/EnterGameStateSystem.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace Velmora {

class OnLevelFinishedAnalyticsSystem final : public EnterGameStateSystem, public engine::di::Injectable<OnLevelFinishedAnalyticsSystem> {
public:
    explicit OnLevelFinishedAnalyticsSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::GameOver) {}
    void Init(IAnalyticsService& analyticsService, LevelService& levelService) {
        _analyticsService = &analyticsService;
        _levelService = &levelService;
    }

protected:
    void OnEnter(GameState previous) override;

private:
    IAnalyticsService* _analyticsService = nullptr;
    LevelService* _levelService = nullptr;
};

} // namespace Velmora
