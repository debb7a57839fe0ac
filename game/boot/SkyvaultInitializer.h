#pragma once
// Starts the publisher SDK when its object is created; the SDK's ready callback starts the boot.
// AuthorizationTrackingReceived takes the answer of the platform's tracking-authorisation prompt (3 is
// "authorised"), keeps it in Consent for whoever reports to the SDK, and asks the SDK to start again
// (the boot itself starts only once).

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Velmora {

class BootStrapper;

class SkyvaultInitializer final : public engine::Behaviour {
public:
    static constexpr int TrackingAuthorized = 3;
    static inline bool Consent = false;

    BootStrapper* bootStrapper = nullptr;

    void InitializeSkyvault();
    void AuthorizationTrackingReceived(int status);

protected:
    void Awake() override;

private:
    void OnSkyvaultReady();

    // The boot object may be gone by the time the SDK is asked again (it removes itself once booted).
    engine::WeakRef<BootStrapper> _boot;
};

} // namespace Velmora
