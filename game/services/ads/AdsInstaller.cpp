/*
 * Makes DummyAdService the implementation handed to whoever asks for IAdService, as one shared
 * object.
 */
#include "game/services/ads/AdsInstaller.h"

#include "game/services/ads/DummyAdService.h"

namespace Velmora {

void AdsInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<IAdService>().To<DummyAdService>().AsSingle();
}

} // namespace Velmora
