/*
 * Ties a report to the Gameplay state: the base constructor receives the state to watch, and
 * OnEnter uses the two services that Init stored.
 */
#pragma once
// Entering gameplay reports the level started: the number of levels completed so far.

#include "engine/di/Container.h"
#include "game/flow/levels/LevelService.h"
#include "game/flow/state/EnterGameStateSystem.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace Velmora {

class OnLevelStartedAnalyticsSystem final : public EnterGameStateSystem, public engine::di::Injectable<OnLevelStartedAnalyticsSystem> {
public:
    explicit OnLevelStartedAnalyticsSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}
    // Only pointers are kept, so both services must outlive this system; before this call they are
    // null.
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
