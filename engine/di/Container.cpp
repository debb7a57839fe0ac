/*
 * Finds the binding for a request, makes or reuses the object behind it, and runs the steps of
 * installation. Resolving searches along the parent chain and hands the binding to Produce, whose
 * create function builds and injects the object and so resolves again for its dependencies;
 * _creating tracks that recursion. Installation counts its depth, and only the outermost
 * FinishInstall runs the queued injections and then the eager bindings.
 */
#include "engine/di/Container.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"

namespace engine::di {

Container::Container(Container* parent, std::string name) : _parent(parent), _name(std::move(name)) {}

Container::~Container() {
    // Instances die in reverse creation order is not promised; drop transients before singles.
    _transients.clear();
    _singles.clear();
}

void Container::Install(IInstaller& installer) {
    BeginInstall();
    RunInstaller(installer);
    FinishInstall();
}

void Container::RunInstaller(IInstaller& installer) {
    // Puts the previous installer back even when InstallBindings throws, and after an installer
    // that ran inside another, so failures name the right one.
    struct Restore {
        const IInstaller*& running;
        const IInstaller* previous;
        ~Restore() { running = previous; }
    } restore{_runningInstaller, _runningInstaller};
    _runningInstaller = &installer;
    installer.InstallBindings(*this);
}

std::string Container::ConsumerName(std::type_index consumer) const {
    if (consumer != typeid(void)) return ReadableTypeName(consumer);
    if (_runningInstaller) return ReadableTypeName(typeid(*_runningInstaller));
    return "a direct request";
}

void Container::FinishInstall() {
    if (_installDepth > 0) --_installDepth;
    // In a nested install the depth goes from 2 to 1 and stops here, so injections wait until the
    // outer installation has bound everything.
    if (_installDepth > 0) return;
    auto queue = std::move(_queue);
    _queue.clear();
    for (IInjectable* object : queue) InjectObject(*object);
    // By index, because a constructor or Init that receives the container can add bindings and
    // reallocate the vector. The Binding itself is held by unique_ptr and does not move.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& b = *_bindings[i];
        if (b.eager) Produce(b, typeid(void));
    }
}

void Container::InjectOrQueue(IInjectable& object) {
    if (IsInstalling()) QueueForInject(object);
    else InjectObject(object);
}

void Container::InjectObject(IInjectable& object) { object.InjectWith(*this); }

void Container::InjectSubtree(SceneObject& root) {
    for (auto& component : root.Components())
        if (auto* injectable = dynamic_cast<IInjectable*>(component.get())) InjectOrQueue(*injectable);
    auto children = root.GetTransform().Children();
    for (Transform* child : children) InjectSubtree(child->GetSceneObject());
}

std::vector<Container::Binding*> Container::Matching(std::type_index type, std::string_view id,
                                                     std::type_index consumer) {
    // A binding made for this consumer hides the general ones: two general and one specific match
    // give a single entry, so ResolveRaw sees no ambiguity.
    std::vector<Binding*> specific, general;
    for (auto& b : _bindings) {
        if (b->contract != type || b->id != id) continue;
        if (b->hasConsumer) {
            if (b->consumer == consumer) specific.push_back(b.get());
        } else {
            general.push_back(b.get());
        }
    }
    return specific.empty() ? general : specific;
}

void* Container::ResolveRaw(std::type_index type, std::string_view id, std::type_index consumer, bool required) {
    for (Container* c = this; c; c = c->_parent) {
        auto matches = c->Matching(type, id, consumer);
        if (matches.size() > 1)
            Fail(fmt::format("{} bindings match where one is expected", matches.size()), type, consumer);
        // The container that owns the binding produces the object, so its dependencies are looked
        // up from there, not from the child that asked.
        if (matches.size() == 1) return c->Produce(*matches.front(), consumer);
    }
    if (!required) return nullptr;
    Fail(id.empty() ? "no binding" : fmt::format("no binding with id \"{}\"", id), type, consumer);
}

std::vector<void*> Container::ResolveAllRaw(std::type_index type, std::type_index consumer) {
    std::vector<void*> out;
    // Nothing is shadowed here: two bindings in the parent and one in the child give three
    // pointers. Bindings with an id are left out.
    if (_parent) out = _parent->ResolveAllRaw(type, consumer);
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& b = *_bindings[i];
        if (b.contract != type || !b.id.empty()) continue;
        if (b.hasConsumer && b.consumer != consumer) continue;
        out.push_back(Produce(b, consumer));
    }
    return out;
}

bool Container::HasBindingRaw(std::type_index type, std::string_view id) const {
    for (const Container* c = this; c; c = c->_parent)
        for (auto& b : c->_bindings)
            if (b->contract == type && b->id == id) return true;
    return false;
}

void* Container::Produce(Binding& b, std::type_index consumer) {
    if (b.lifetime == Lifetime::Instance) return b.toContract(b.instance.get());
    if (b.lifetime == Lifetime::Single) {
        // Keyed by implementation, so two contracts bound as single to the same class share one
        // object, each through its own cast.
        if (auto it = _singles.find(b.concrete); it != _singles.end()) return b.toContract(it->second.get());
    }
    if (!b.create) Fail(fmt::format("{} is abstract and bound to no implementation", ReadableTypeName(b.contract)),
                        b.contract, consumer);
    // A single is stored only after create returns, so a cycle would otherwise recurse without
    // end. If A needs B and B needs A, the message reads "cycle: A -> B -> A".
    if (std::find(_creating.begin(), _creating.end(), b.concrete) != _creating.end()) {
        std::string chain;
        for (auto t : _creating) chain += ReadableTypeName(t) + " -> ";
        Fail(fmt::format("cycle: {}{}", chain, ReadableTypeName(b.concrete)), b.contract, consumer);
    }
    _creating.push_back(b.concrete);
    std::shared_ptr<void> object;
    try {
        object = b.create(*this);
    } catch (...) {
        // Left on the stack, this entry would make the next request for the type look like a
        // cycle.
        _creating.pop_back();
        throw;
    }
    _creating.pop_back();
    void* raw = object.get();
    // Callers receive raw pointers, so the container also owns transients and keeps them until it
    // is destroyed.
    if (b.lifetime == Lifetime::Single) _singles[b.concrete] = std::move(object);
    else _transients.push_back(std::move(object));
    return b.toContract(raw);
}

void Container::Fail(const std::string& problem, std::type_index contract, std::type_index consumer) const {
    const std::string who = ConsumerName(consumer);
    ReportProgrammerError(
        ResolveError(fmt::format("Cannot resolve {} for {}{}: {}", ReadableTypeName(contract), who,
                                 _name.empty() ? "" : fmt::format(" in container '{}'", _name), problem)),
        "ResolveError");
}

} // namespace engine::di
