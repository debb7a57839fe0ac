#pragma once
// Writes what the game does into the automation event file: every write of the Meta unique
// components (GameState, GameResult, CurrentLevel, CurrentZone, LevelLoading, scores, resources,
// skin, offer, tutorial step, Paused ...), every completed store flush ("Save"), and every
// publisher-SDK report. Enumerations are written by member name.

#include <memory>
#include <vector>

#include "ecs/IGroupObserver.h"
#include "ecsgen/Contexts.h"
#include "engine/automation/EventLog.h"

namespace engine {
class Engine;
}

namespace Velmora {

class GameEventRecorder final : public ecs::IGroupObserver {
public:
    GameEventRecorder(engine::Engine& engine, Contexts& contexts, engine::EventLog& log);
    ~GameEventRecorder() override;
    GameEventRecorder(const GameEventRecorder&) = delete;
    GameEventRecorder& operator=(const GameEventRecorder&) = delete;

    void OnEntityAdded(ecs::Group& group, ecs::Entity* entity, int index, ecs::IComponent* component) override;
    void OnEntityRemoved(ecs::Group& group, ecs::Entity* entity, int index, ecs::IComponent* component) override;

private:
    void OnFlushed(bool durable);
    engine::Engine& _engine;
    engine::EventLog& _log;
    std::vector<ecs::Group*> _groups;
    int _sdkListener = 0;
    bool _flushSubscribed = false;
};

} // namespace Velmora
