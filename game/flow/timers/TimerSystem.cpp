#include "game/flow/timers/TimerSystem.h"

#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/flow/timers/TimerService.h"

namespace Velmora {

TimerSystem::TimerSystem(Contexts& contexts) : _contexts(contexts), _group(contexts.game.GetGroup(GameMatcher::Timer())) {}

void TimerSystem::Execute() {
    _group.GetEntities(_buffer);
    // Retained so that an entity destroyed by an earlier callback is not reused by a new timer
    // while this step's snapshot is walked.
    for (GameEntity* entity : _buffer) entity->Retain(this);
    struct ReleaseGuard {
        TimerSystem* self;
        ~ReleaseGuard() {
            for (GameEntity* entity : self->_buffer) entity->Release(self);
            self->_buffer.clear();
        }
    } guard{this};
    for (GameEntity* entity : _buffer) {
        if (!entity->IsEnabled() || !entity->hasTimer()) continue; // cancelled by an earlier callback
        if (_contexts.input.isLoadLevelRequest() || _contexts.meta.hasLevelLoading()) {
            entity->Destroy();
            continue;
        }
        const TimerComponent& timer = *entity->timer();
        if (ClockOf(*_frameTimer, timer.timeMode) > timer.dueTime) {
            auto callback = timer.callback; // the entity goes away below
            if (callback) callback();
            if (entity->hasTimer()) entity->Destroy();
        }
    }
}

} // namespace Velmora
