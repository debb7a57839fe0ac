#pragma once
// An entity hook: told when the scene object it belongs to is bound to a Game entity and when that
// binding ends. Hooks are either behaviours on the bound object or one of its children (called for
// that object only) or shared processors named in the binding's componentProcessors list (one
// instance serves every object, so a processor keeps no state per object).

#include <string_view>

namespace Velmora {

class Contexts;
class SceneObjectEntity;

class ISceneObjectEntity {
public:
    virtual ~ISceneObjectEntity() = default;
    // The binding's entity exists and holds SceneObject and Transform; add what the object stands for.
    virtual void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) = 0;
    // The entity is about to be destroyed (it is still readable). Most hooks only add to the entity,
    // which goes with it, so the default does nothing.
    virtual void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) {}
    // The name bindings give a shared processor in componentProcessors: a static name of its class
    // (processors return their `Name`). Hooks that are behaviours are not named.
    virtual std::string_view ProcessorName() const { return {}; }
};

} // namespace Velmora
