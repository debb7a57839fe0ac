/*
 * Binds ChestRoom as a single instance, so those who inject it share one room state.
 */
#include "game/meta/offers/OffersInstaller.h"

#include "game/meta/offers/ChestRoom.h"

namespace Velmora {

void OffersInstaller::InstallBindings(engine::di::Container& container) { container.Bind<ChestRoom>().AsSingle(); }

} // namespace Velmora
