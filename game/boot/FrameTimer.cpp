/*
 * Sets the frame rate target and reads the fixed step once at construction; each Update then
 * copies the engine's clocks into the fields, which hold that sample until the next call.
 */
#include "game/boot/FrameTimer.h"

#include "engine/core/Engine.h"

namespace Velmora {

FrameTimer::FrameTimer() {
    auto& time = engine::Engine::Current().GetTime();
    time.SetTargetFrameRate(60);
    FixedStep = time.FixedDeltaTime();
}

void FrameTimer::Update() {
    const auto& time = engine::Engine::Current().GetTime();
    DeltaTime = time.DeltaTime();
    SimulationTime = time.RealtimeSinceStartup();
    UnscaledTime = time.UnscaledTime();
    ScaledTime = time.GameTime();
}

} // namespace Velmora
