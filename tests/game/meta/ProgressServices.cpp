/*
 * Fills a container with three configuration assets, each loaded from the engine's asset database
 * under the name of its own type, and then lets six installers add their bindings to the same
 * container. The configurations are bound first, so they are already registered when the first
 * installer runs. The caller supplies both the container and the engine, and nothing is kept here
 * between calls.
 */
#include "meta/ProgressServices.h"

#include "engine/core/Engine.h"
#include "engine/data/AssetDatabase.h"
#include "engine/di/Container.h"
#include "game/guidance/tutorial/TutorialInstaller.h"
#include "game/meta/collectibles/CollectibleConfig.h"
#include "game/meta/offers/OffersConfig.h"
#include "game/meta/offers/OffersInstaller.h"
#include "game/meta/resources/ResourceInstaller.h"
#include "game/meta/skins/SkinInstaller.h"
#include "game/meta/skins/SkinsConfig.h"
#include "game/services/ads/AdsInstaller.h"
#include "game/services/analytics/AnalyticsInstaller.h"

namespace progresstest {

void BindProgressServices(engine::di::Container& container, engine::Engine& engine) {
    container.Bind<Velmora::SkinsConfig>().FromInstance(engine.Assets().Load<Velmora::SkinsConfig>("SkinsConfig"));
    container.Bind<Velmora::OffersConfig>().FromInstance(engine.Assets().Load<Velmora::OffersConfig>("OffersConfig"));
    container.Bind<Velmora::CollectibleConfig>().FromInstance(
        engine.Assets().Load<Velmora::CollectibleConfig>("CollectibleConfig"));
    // Each installer is a temporary that lives only for its own InstallBindings call, so whatever
    // it registers has to stand without it.
    Velmora::AnalyticsInstaller().InstallBindings(container);
    Velmora::ResourceInstaller().InstallBindings(container);
    Velmora::SkinInstaller().InstallBindings(container);
    Velmora::AdsInstaller().InstallBindings(container);
    Velmora::OffersInstaller().InstallBindings(container);
    Velmora::TutorialInstaller().InstallBindings(container);
}

} // namespace progresstest
