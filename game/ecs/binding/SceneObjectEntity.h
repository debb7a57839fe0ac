#pragma once
// Binds the scene object it sits on (the root of a character, ball, basket, spawn point ...) to one
// Game entity.
//
// Binding (CreateEntity): gathers the hooks — the ISceneObjectEntity components of the object, then
// of its children depth first (a child that has its own SceneObjectEntity is bound separately and is
// skipped with its whole subtree), then the processors named in componentProcessors, in list order —
// creates the entity, gives it SceneObject and Transform, links it to the object and calls
// OnEntityCreated on every hook in that order. A name that is no known processor is reported with
// the object and the name, and nothing is bound.
// Unbinding (DestroyEntity): OnEntityDestroyed on every hook in the same order, then the entity is
// destroyed. An entity that already went with its context (a level change resets the Game context)
// is only let go of: there is nothing left to tell the hooks about.
//
// The object binds when it starts, or earlier on "StartPooled" (a pool hands it out), and unbinds on
// "DestroyPooled" (it goes back to its pool) and when destroyed; every hand-out yields a new entity.

#include <string>
#include <string_view>
#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/EntityProcessorService.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace engine {
class Transform;
}

namespace Velmora {

class SceneObjectEntity final : public engine::Behaviour, public engine::di::Injectable<SceneObjectEntity> {
public:
    // Authored: class names of the shared processors to run for this object, in order.
    std::vector<std::string> componentProcessors;

    void Init(Contexts& contexts, EntityProcessorService& service);

    // Binds the object; does nothing while it is bound.
    void CreateEntity();
    // Unbinds the object; does nothing while it is unbound.
    void DestroyEntity();
    // The bound entity, or null while unbound.
    GameEntity* Entity() const { return _entity.Get(); }

    // Appends the hooks found on `t` and below it that are not gathered yet (see above). With
    // callEventsImmediate, hooks found while bound are told about the entity at once.
    void GetInterfacesFromTransform(engine::Transform& t, bool callEventsImmediate);
    // The hooks of the current binding, in call order (empty while unbound).
    std::vector<ISceneObjectEntity*> Interfaces() const;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnMessage(std::string_view method) override;

private:
    struct Hook {
        ISceneObjectEntity* hook = nullptr;
        // The behaviour that is the hook; unset for shared processors. A destroyed one is not called.
        engine::WeakRef<engine::Component> component;
    };
    bool IsGathered(const ISceneObjectEntity* hook) const;
    bool GatherProcessors();
    void ReleaseLink();

    Contexts* _contexts = nullptr;
    EntityProcessorService* _service = nullptr;
    ecs::EntityRef<GameEntity> _entity;
    bool _linked = false;
    std::vector<Hook> _interfaces;
};

} // namespace Velmora
