/*
 * Links the publisher SDK to the boot: Awake installs a ready handler and initialises the SDK, and
 * the handler starts the BootStrapper.
 */
#include "game/boot/SkyvaultInitializer.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/PublisherSdk.h"
#include "game/boot/BootStrapper.h"

namespace Velmora {

void SkyvaultInitializer::Awake() {
    _boot = bootStrapper;
    InitializeSkyvault();
}

void SkyvaultInitializer::InitializeSkyvault() {
    auto& sdk = GetEngine().GetModule<engine::PublisherSdk>();
    engine::WeakRef<SkyvaultInitializer> self(this);
    // Set before Initialize, so that a ready signal raised during that call already finds its
    // handler.
    sdk.SetReadyHandler([self] {
        if (SkyvaultInitializer* initializer = self.Get()) initializer->OnSkyvaultReady();
    });
    sdk.Initialize();
}

void SkyvaultInitializer::OnSkyvaultReady() {
    if (BootStrapper* boot = _boot.Get()) boot->StartGame();
    else if (!bootStrapper) engine::Log::Error("SkyvaultInitializer: no BootStrapper to start");
}

void SkyvaultInitializer::AuthorizationTrackingReceived(int status) {
    engine::Log::Info("Tracking status received: {}", status);
    Consent = status == TrackingAuthorized;
    InitializeSkyvault();
}

} // namespace Velmora
