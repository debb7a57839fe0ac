#pragma once
// Delayed calls on the game clock. Each pending call is a Game entity with a Timer, fired by
// TimerSystem early in a physics step; destroying the returned entity cancels it, and a reset of the
// Game context (a level change) cancels them all.

#include <functional>

#include "ecsgen/Contexts.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/flow/timers/TimeMode.h"

namespace Velmora {

class TimerService {
public:
    TimerService(Contexts& contexts, FrameTimer& frameTimer) : _contexts(contexts), _frameTimer(frameTimer) {}

    // Due at the scaled clock's value now + delay.
    GameEntity* SetTimer(float delay, std::function<void()> callback);
    GameEntity* SetTimer(float delay, TimeMode timeMode, std::function<void()> callback);

private:
    Contexts& _contexts;
    FrameTimer& _frameTimer;
};

// The FrameTimer clock a timer mode reads.
float ClockOf(const FrameTimer& timer, TimeMode mode);

} // namespace Velmora
