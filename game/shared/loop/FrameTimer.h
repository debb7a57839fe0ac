#pragma once
// Clock samples taken at the start of every tick, so that every system of a tick reads the same
// times. One instance per container; written only by Update (FixedStep by the constructor).

// Injected by type: complete here.
#include "engine/time/Time.h"

namespace Velmora {

class FrameTimer {
public:
    // Sets the application's target frame rate to 60 and reads the fixed physics step.
    explicit FrameTimer(engine::Time& time);

    // Samples, in this order: DeltaTime, SimulationTime, UnscaledTime, ScaledTime.
    void Update();

    float DeltaTime = 0;      // step of the current callback (frame duration, or the fixed step)
    float ScaledTime = 0;     // game clock, affected by the time scale
    float UnscaledTime = 0;   // game clock ignoring the time scale
    float SimulationTime = 0; // real time since application start
    float FixedStep = 0;      // the engine's fixed physics step

private:
    const engine::Time& _time;
};

} // namespace Velmora
