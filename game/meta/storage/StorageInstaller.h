#pragma once
// Binds the storage of one container: IStorageService → PreferencesStorage (single, created when the
// container is built) over the engine's shared PreferencesFile, and AutoSaveSystem (single, eager).
// Installed by both the boot container and the game scene's container; each gets its own instances,
// which share the one store.

#include "engine/di/Container.h"

namespace Velmora {

class StorageInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
