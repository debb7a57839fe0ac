/*
 * Sets up the dependency injection for the skins.
 */
#include "game/meta/skins/SkinInstaller.h"

#include <memory>

#include "engine/core/Engine.h"
#include "game/meta/skins/ILocalClock.h"
#include "game/meta/skins/SkinCommands.h"
#include "game/meta/skins/SkinService.h"

namespace Velmora {

void SkinInstaller::InstallBindings(engine::di::Container& container) {
    // A clock or generator bound beforehand is kept, which lets tests supply their own.
    if (!container.HasBinding<ILocalClock>())
        container.Bind<ILocalClock>().FromInstance(std::make_shared<SystemLocalClock>());
    if (!container.HasBinding<engine::Random>())
        container.Bind<engine::Random>().FromInstance(container.Resolve<engine::Engine>().GetRandom());
    container.Bind<SkinService>().AsSingle();
    // The commands are registered in the SkinCommands constructor, so a lazy binding would leave
    // them out of the console until something resolved it.
    container.Bind<SkinCommands>().AsSingle().NonLazy();
}

} // namespace Velmora
