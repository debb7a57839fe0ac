/*
 * Reports a finished level, won or not, to the analytics service.
 */
#include "game/flow/analytics/OnLevelFinishedAnalyticsSystem.h"

#include <string>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"

namespace Velmora {

void OnLevelFinishedAnalyticsSystem::OnEnter(GameState) {
    // A missing result counts as not won; it must be tested before gameResult() is dereferenced.
    const bool won = _contexts.meta.hasGameResult() && _contexts.meta.gameResult()->value == GameResult::Success;
    _analyticsService->OnGameFinished(std::to_string(_levelService->GetTotalCompletedLevels()), won, 0);
}

} // namespace Velmora
