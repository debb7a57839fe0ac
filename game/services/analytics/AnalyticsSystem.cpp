/*
 * Groups the two level reporting systems into one feature, each built with the same contexts. They
 * do not call each other; each waits for its own game state.
 */
#include "game/services/analytics/AnalyticsSystem.h"

#include "game/services/analytics/OnLevelFinishedAnalyticsSystem.h"
#include "game/services/analytics/OnLevelStartedAnalyticsSystem.h"

namespace Velmora {

AnalyticsSystem::AnalyticsSystem(Contexts& contexts) {
    Add<OnLevelStartedAnalyticsSystem>(contexts);
    Add<OnLevelFinishedAnalyticsSystem>(contexts);
}

} // namespace Velmora
