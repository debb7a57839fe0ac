/*
 * Connects the publisher SDK's ready callback to BootStrapper::StartGame.
 */
#include "game/boot/SkyvaultInitializer.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/PublisherSdk.h"
#include "game/boot/BootStrapper.h"

namespace Velmora {

void SkyvaultInitializer::Awake() {
    auto& sdk = GetEngine().GetModule<engine::PublisherSdk>();
    // Held weakly because the handler may run after the BootStrapper's object is gone.
    engine::WeakRef<BootStrapper> boot(bootStrapper);
    sdk.SetReadyHandler([boot] {
        if (BootStrapper* b = boot.Get()) b->StartGame();
        else engine::Log::Error("SkyvaultInitializer: no BootStrapper to start");
    });
    // Called after the handler is set, so a ready report cannot come too early.
    sdk.Initialize();
}

} // namespace Velmora
