/*
 * Sends the completed-level count as text to the analytics service, so Init must have run before
 * OnEnter.
 */
#include "game/flow/analytics/OnLevelStartedAnalyticsSystem.h"

#include <string>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"

namespace Velmora {

void OnLevelStartedAnalyticsSystem::OnEnter(GameState) {
    _analyticsService->OnGameStarted(std::to_string(_levelService->GetTotalCompletedLevels()));
}

} // namespace Velmora
