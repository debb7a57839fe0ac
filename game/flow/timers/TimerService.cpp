/*
 * Turns a delay into an absolute due time and stores it with the callback on a new Game entity.
 */
#include "game/flow/timers/TimerService.h"

#include "ecsgen/Entities.h"

namespace Velmora {

float ClockOf(const FrameTimer& timer, TimeMode mode) {
    switch (mode) {
    case TimeMode::Unscaled: return timer.UnscaledTime;
    case TimeMode::Simulation: return timer.SimulationTime;
    case TimeMode::Scaled: break;
    }
    return timer.ScaledTime;
}

GameEntity* TimerService::SetTimer(float delay, std::function<void()> callback) {
    return SetTimer(delay, TimeMode::Scaled, std::move(callback));
}

GameEntity* TimerService::SetTimer(float delay, TimeMode timeMode, std::function<void()> callback) {
    GameEntity* entity = _contexts.game.CreateEntity();
    // With the chosen clock at 12 and a delay of 3, the due time is 15. The mode is stored too,
    // because 15 means nothing on another clock.
    entity->AddTimer(ClockOf(_frameTimer, timeMode) + delay, timeMode, callback);
    return entity;
}

} // namespace Velmora
