#pragma once
// The device layer over the engine's rumble output (engine::Rumble): each pulse kind is a short
// rumble of its own strength and length. Without a rumble device nothing is played.

#include "engine/core/Engine.h"
#include "game/guidance/haptics/DeviceHaptics.h"

namespace Velmora {

class EngineDeviceHaptics final : public engine::EngineModule, public IDeviceHaptics {
public:
    explicit EngineDeviceHaptics(engine::Engine& engine) : _engine(engine) {}
    void Play(DeviceHapticType type, bool allowFallbackVibration) override;

    struct Pattern {
        float strength; // 0..1
        float seconds;
    };
    static Pattern PatternOf(DeviceHapticType type);

private:
    engine::Engine& _engine;
};

} // namespace Velmora
