#pragma once
// Base of reactive systems: a collector (the trigger), a filter, and the operation.
//
// Execute(): when the collector gathered entities, each one that passes Filter is retained by the
// system and put into a reused buffer, the collector is cleared, and Execute(entities) runs on the
// buffer (in gathering order); the entities are released afterwards, even when the operation throws.
// Changes made by the operation itself are gathered for the next run.

#include <initializer_list>
#include <memory>
#include <vector>

#include "ecs/Collector.h"
#include "ecs/Context.h"
#include "ecs/IReactiveSystem.h"
#include "ecs/TriggerOnEvent.h"

namespace ecs {

template <typename TEntity> class ReactiveSystem : public IReactiveSystem {
public:
    void Activate() override { _collector->Activate(); }
    void Deactivate() override { _collector->Deactivate(); }
    void Clear() override { _collector->ClearCollectedEntities(); }
    void Execute() override;

    const Collector& GetCollector() const { return *_collector; }

protected:
    explicit ReactiveSystem(std::unique_ptr<Collector> collector) : _collector(std::move(collector)) {}
    ReactiveSystem(Context& context, const TriggerOnEvent& trigger) : ReactiveSystem(context.CreateCollector(trigger)) {}
    ReactiveSystem(Context& context, std::initializer_list<TriggerOnEvent> triggers)
        : ReactiveSystem(context.CreateCollector(triggers)) {}

    virtual bool Filter(TEntity* entity) = 0;
    virtual void Execute(std::vector<TEntity*>& entities) = 0;

private:
    void ReleaseBuffer();

    std::unique_ptr<Collector> _collector;
    std::vector<TEntity*> _buffer;
};

template <typename TEntity> void ReactiveSystem<TEntity>::Execute() {
    if (_collector->Count() == 0) return;
    struct BufferGuard {
        ReactiveSystem* system;
        ~BufferGuard() { system->ReleaseBuffer(); }
    } guard{this};
    for (Entity* entity : _collector->CollectedEntities()) {
        auto* typed = static_cast<TEntity*>(entity);
        if (Filter(typed)) {
            typed->Retain(this);
            _buffer.push_back(typed);
        }
    }
    _collector->ClearCollectedEntities();
    if (!_buffer.empty()) Execute(_buffer);
}

template <typename TEntity> void ReactiveSystem<TEntity>::ReleaseBuffer() {
    for (TEntity* entity : _buffer) entity->Release(this);
    _buffer.clear();
}

} // namespace ecs
