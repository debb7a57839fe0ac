#pragma once
// Turns the trigger contacts of its object's trigger collider into one-shot Input entities holding
// Trigger (detector entity, entity of the other side, Enter / Stay / Exit). The other side is the
// binding on the other collider's object or its nearest ancestor having one; a contact with an
// object that belongs to no binding is ignored, and one whose binding has no entity yet reports a
// null trigger entity. Stay is reported at every physics step only with detectStayEvents. A contact
// with a collider of its own binding is not reported, and the physics world is told to ignore that pair.
//
// It reports only while bound (it is an entity hook of the binding above it). Contacts arrive while
// the physics world is stepped inside the fixed-step tree, so the trigger systems later in that
// step see the events and the step's cleanup destroys them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ecs/EntityRef.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/CollisionEventType.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class GameEntity;

class CollisionEventsDetector final : public engine::Behaviour, public ISceneObjectEntity {
public:
    // Authored.
    bool detectStayEvents = false;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Report(engine::Collider& other, CollisionEventType type);
    // The binding on the other collider's object or above it, remembered while no hierarchy or component
    // list changes anywhere (a contact is reported at every step, the walk up would be repeated each time).
    SceneObjectEntity* BindingOf(engine::Collider& other);
    struct KnownBinding {
        const engine::Collider* collider;
        std::uint64_t colliderId;
        SceneObjectEntity* binding;
    };
    std::vector<KnownBinding> _bindings;
    std::uint64_t _bindingsVersion = ~std::uint64_t{0};

    ecs::EntityRef<GameEntity> _entity;
    Contexts* _contexts = nullptr;
};

} // namespace Velmora
