/*
 * Creates both analytics services while the bindings are installed, not on first request. The
 * engine must already be resolvable from the container at that point.
 */
#include "game/services/analytics/AnalyticsInstaller.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/PublisherSdk.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/analytics/SkyvaultAnalyticsService.h"

namespace Velmora {

void AnalyticsInstaller::InstallBindings(engine::di::Container& container) {
    engine::PublisherSdk& sdk = container.Resolve<engine::Engine>().GetModule<engine::PublisherSdk>();
    // With an empty provider list, hub calls are accepted but reach nobody.
    container.Bind<AnalyticsService>().FromInstance(std::make_shared<AnalyticsService>(std::vector<IAnalyticsProvider*>{}));
    // The service keeps a reference to the SDK, which must therefore outlive it.
    container.Bind<IAnalyticsService>().FromInstance(std::make_shared<SkyvaultAnalyticsService>(sdk));
}

} // namespace Velmora
