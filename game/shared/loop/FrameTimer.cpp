/*
 * Copies the engine's clocks into plain fields at each Update; FixedStep is read once, so later
 * changes to it are not followed.
 */
#include "game/shared/loop/FrameTimer.h"

#include "engine/time/Time.h"

namespace Velmora {

FrameTimer::FrameTimer(engine::Time& time) : _time(time) {
    time.SetTargetFrameRate(60);
    FixedStep = time.FixedDeltaTime();
}

void FrameTimer::Update() {
    DeltaTime = _time.DeltaTime();
    SimulationTime = _time.RealtimeSinceStartup();
    UnscaledTime = _time.UnscaledTime();
    ScaledTime = _time.GameTime();
}

} // namespace Velmora
