/*
 * Assembles the feature from its two reporting systems, level start before level finish, both
 * working on the same contexts.
 */
#include "game/flow/analytics/AnalyticsSystem.h"

#include "game/flow/analytics/OnLevelFinishedAnalyticsSystem.h"
#include "game/flow/analytics/OnLevelStartedAnalyticsSystem.h"

namespace Velmora {

AnalyticsSystem::AnalyticsSystem(Contexts& contexts) {
    Add<OnLevelStartedAnalyticsSystem>(contexts);
    Add<OnLevelFinishedAnalyticsSystem>(contexts);
}

} // namespace Velmora
