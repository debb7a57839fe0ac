#pragma once
// Progression tests: standalone contexts, a real storage over a fresh store file, and an injection
// container holding both, so features are built and injected the way the game scene does it.

#include <memory>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/di/Container.h"
#include "game/shared/loop/InjectableFeature.h"
#include "game/shared/GameState.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/PreferencesStorage.h"
#include "meta/storage/StorageTestSupport.h"

namespace progresstest {

class ProgressFixture {
public:
    ProgressFixture() {
        container.Bind<Velmora::Contexts>().FromInstance(contexts);
        container.Bind<Velmora::PreferencesFile>().FromInstance(*file);
        container.Bind<Velmora::IStorageService>().To<Velmora::PreferencesStorage>().AsSingle();
    }
    Velmora::IStorageService& Storage() { return container.Resolve<Velmora::IStorageService>(); }

    // Injects and initialises a feature, as the game controller does at start.
    void Start(Velmora::InjectableFeature& feature) {
        feature.IncjectSelfAndChildren(container);
        feature.Initialize();
    }
    // One tick of a feature.
    static void Step(Velmora::InjectableFeature& feature) {
        feature.Execute();
        feature.Cleanup();
    }
    void EnterState(Velmora::GameState state) {
        Velmora::GameState previous =
            contexts.meta.hasGameState() ? contexts.meta.gameState()->current : Velmora::GameState::None;
        contexts.meta.ReplaceGameState(state, previous);
    }

    storagetest::TempFolder folder;
    std::unique_ptr<Velmora::PreferencesFile> file = Velmora::PreferencesFile::Open(folder.StoreFile());
    Velmora::Contexts contexts;
    engine::di::Container container;
};

} // namespace progresstest
