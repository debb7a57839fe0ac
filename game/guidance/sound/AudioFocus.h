#pragma once
// Silences the game's audio while the application is in the background and brings it back when it
// returns (a paused game stays silent: the pause is a separate reason, see AudioModule).

#include "engine/scene/Behaviour.h"

namespace Velmora {

class AudioFocus final : public engine::Behaviour {
protected:
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
};

} // namespace Velmora
