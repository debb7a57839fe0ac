#pragma once
// Haptic output of the device: short rumbles. A host with a rumble device plugs it in (the window
// build: a game controller through SDL, when one is present); without one, Play does nothing.

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

class IRumbleDevice {
public:
    virtual ~IRumbleDevice() = default;
    // strength 0..1, seconds > 0. Returns false when no device could play it.
    virtual bool Rumble(float strength, float seconds) = 0;
};

class Rumble final : public EngineModule {
public:
    explicit Rumble(Engine&) {}
    static Rumble& Of(Engine& engine) { return engine.GetModule<Rumble>(); }

    void SetDevice(std::unique_ptr<IRumbleDevice> device) { _device = std::move(device); }
    bool HasDevice() const { return _device != nullptr; }
    // Plays one rumble; strength is clamped to 0..1. Returns whether a device played it.
    bool Play(float strength, float seconds);
    int PlayedCount() const { return _played; }

private:
    std::unique_ptr<IRumbleDevice> _device;
    int _played = 0;
};

} // namespace engine
