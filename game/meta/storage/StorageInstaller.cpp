/*
 * Puts the engine's shared preferences file into the container before the storage that works over
 * it, so the Engine must already be resolvable when this runs.
 */
#include "game/meta/storage/StorageInstaller.h"

#include "engine/core/Engine.h"
#include "game/meta/storage/AutoSaveSystem.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/PreferencesStorage.h"

namespace Velmora {

void StorageInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<PreferencesFile>().FromInstance(PreferencesFile::Of(container.Resolve<engine::Engine>()));
    container.Bind<IStorageService>().To<PreferencesStorage>().AsSingle().NonLazy();
    container.Bind<AutoSaveSystem>().AsSingle().NonLazy();
}

} // namespace Velmora
