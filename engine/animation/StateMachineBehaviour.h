#pragma once
// Base of the behaviours attached to animator states and sub-state machines in controller files:
//   "behaviours": [{"type": "SetInt", "propertyName": "idleVariant", "value": 2}]
// The controller holds the authored instances; every Animator that plays the controller works on its own
// copies (made when it binds), so fields a behaviour changes at run time belong to that animator.
// Behaviour types must be copyable and registered with RegisterStateMachineBehaviour<T>(registry, "Name"),
// which returns the type builder for their authored fields.
//
// Hooks, called by the animator during its update (main thread):
//   OnAnimatorBound      once per animator copy, when the animator binds (compute name hashes here)
//   OnStateEnter / Exit  the state the behaviour is on (or any state of the machine it is on) starts / ends
//   OnStateUpdate        every animator update while that state plays
//   OnStateMachineEnter / Exit  the layer enters a state of the machine the behaviour is on from outside it
//                       (or leaves it); `machineHash` is Animator::StringToHash of the machine's name

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnAnimatorBound(Animator& animator) {}
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateMachineEnter(Animator& animator, int machineHash) {}
    virtual void OnStateMachineExit(Animator& animator, int machineHash) {}

    // The registered type name.
    const std::string& TypeName() const { return _typeName; }

    // A copy of this behaviour (for one animator); null when the type was not registered.
    std::shared_ptr<StateMachineBehaviour> Clone() const;

    // ---- type table (used by RegisterStateMachineBehaviour and the controller loader) ----
    struct TypeEntry {
        std::string name;
        std::function<std::shared_ptr<StateMachineBehaviour>()> make;
        std::function<std::shared_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> clone;
        std::function<void*(StateMachineBehaviour*)> fields; // the object the field accessors expect
    };
    static void AddType(std::type_index type, TypeEntry entry);
    static const TypeEntry* FindType(const std::string& name);
    static const TypeEntry* FindType(std::type_index type);

protected:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = default;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = default;

private:
    friend struct DataCodec<std::shared_ptr<StateMachineBehaviour>>;
    std::string _typeName;
};

template <typename T> TypeBuilder<T> RegisterStateMachineBehaviour(TypeRegistry& registry, std::string name) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T> && std::is_copy_constructible_v<T>);
    StateMachineBehaviour::TypeEntry entry;
    entry.name = name;
    entry.make = [] { return std::make_shared<T>(); };
    entry.clone = [](const StateMachineBehaviour& b) {
        return std::make_shared<T>(static_cast<const T&>(b));
    };
    entry.fields = [](StateMachineBehaviour* b) -> void* { return static_cast<T*>(b); };
    StateMachineBehaviour::AddType(typeid(T), std::move(entry));
    return registry.Record<T>(std::move(name));
}

// Reads {"type": "<registered behaviour>", ...fields}.
template <> struct DataCodec<std::shared_ptr<StateMachineBehaviour>> {
    static constexpr FieldKind Kind = FieldKind::Record;
    static std::string TypeName(TypeRegistry&) { return "stateBehaviour"; }
    static void Read(const nlohmann::json& j, std::shared_ptr<StateMachineBehaviour>& out, LoadContext& ctx);
    static nlohmann::json Write(const std::shared_ptr<StateMachineBehaviour>& v);
};

} // namespace engine
