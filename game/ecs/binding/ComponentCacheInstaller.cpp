/*
 * Binds ComponentCache in the container as a single instance, so its users share one cache.
 */
#include "game/ecs/binding/ComponentCacheInstaller.h"

#include "game/ecs/binding/ComponentCache.h"

namespace Velmora {

void ComponentCacheInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<ComponentCache>().AsSingle();
}

} // namespace Velmora
