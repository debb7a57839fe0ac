/*
 * Makes AnalyticsApplicationEvents known to the type registry as a component, with no authored
 * fields.
 */
#include "game/services/analytics/AnalyticsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/services/analytics/AnalyticsApplicationEvents.h"

namespace Velmora {

void RegisterAnalyticsTypes(engine::TypeRegistry& r) { r.Component<AnalyticsApplicationEvents>("AnalyticsApplicationEvents"); }

} // namespace Velmora
