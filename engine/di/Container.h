#pragma once
// Dependency-injection container.
//
// Bindings map a contract type (optionally with an id, optionally only for one consumer type) to an
// implementation with a lifetime: single (one instance per container, per implementation type,
// created on first need or at the end of installation when eager), transient (a new instance per
// request) or instance (an existing object). A child container sees its parent's bindings; its own
// bindings of the same contract shadow them.
//
// Objects receive their dependencies three ways, none of which needs resolve code in the class:
//   constructor  — T(A&, B&, ...): every parameter is an lvalue reference resolved by type
//                  (a Container& parameter receives the container that builds the object)
//   fields       — static constexpr auto InjectedFields = std::tuple{&T::_a, &T::_b}; (pointer members)
//   method       — void Init(A&, B*, std::vector<C*>, WithId<"WorldUI", D>, Container&, ...)
//                  references are required, pointers optional (null when unbound), a vector of
//                  pointers receives every binding of the element contract in binding order.
// Objects injected through a type-erased pointer (scene behaviours, systems of a tree) derive from
// Injectable<Self>. Injecting the same object again with the same container does nothing.
//
// While the container installs (Install / BeginInstall ... FinishInstall) injections are queued and
// run, in order, when installation finishes; eager singles are created after that.
// Failures are programmer errors reported as a ResolveError naming the contract and the consumer (a
// missing binding, a cycle, or several bindings where one is expected): the installed assert handler
// aborts, a throwing one throws the ResolveError. This is the one injection check: whatever the
// container injected is there, and consumers use it unchecked.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/di/TypeName.h"

namespace engine {
class SceneObject;
}

namespace engine::di {

class Container;

class ResolveError : public AssertionError {
public:
    explicit ResolveError(const std::string& what) : AssertionError(what) {}
};

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectWith(Container& container) = 0;

private:
    friend class Container;
    const Container* _injectedBy = nullptr;
};

template <typename T> class Injectable : public virtual IInjectable {
public:
    void InjectWith(Container& container) override;
};

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

// A string usable as a template argument: WithId<"WorldUI", IObjectPoolService>.
template <std::size_t N> struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// An Init parameter resolved with a binding id.
template <FixedString Id, typename T> struct WithId {
    T* value = nullptr;
    T& Get() const { return *value; }
    T* operator->() const { return value; }
    operator T&() const { return *value; }
};

enum class Lifetime { Transient, Single, Instance };

class Container {
    struct Binding;

public:
    template <typename Contract> class BindingBuilder {
    public:
        BindingBuilder(Container& c, Binding& b) : _c(c), _b(b) {}
        template <typename Concrete> BindingBuilder& To() {
            static_assert(std::is_base_of_v<Contract, Concrete> || std::is_same_v<Contract, Concrete>);
            _b.concrete = typeid(Concrete);
            _b.create = [](Container& c) -> std::shared_ptr<void> { return c.template Construct<Concrete>(); };
            _b.toContract = [](void* p) -> void* { return static_cast<Contract*>(static_cast<Concrete*>(p)); };
            return *this;
        }
        // On an instance binding these keep the instance (FromInstance(x).AsSingle() binds x).
        BindingBuilder& AsSingle() {
            if (_b.lifetime != Lifetime::Instance) _b.lifetime = Lifetime::Single;
            return *this;
        }
        BindingBuilder& AsTransient() {
            if (_b.lifetime != Lifetime::Instance) _b.lifetime = Lifetime::Transient;
            return *this;
        }
        // Binds an object owned elsewhere (it must outlive the container's use of it).
        template <typename Concrete> BindingBuilder& FromInstance(Concrete& object) {
            _b.lifetime = Lifetime::Instance;
            _b.concrete = typeid(Concrete);
            _b.instance = std::shared_ptr<void>(static_cast<void*>(&object), [](void*) {});
            _b.toContract = [](void* p) -> void* { return static_cast<Contract*>(static_cast<Concrete*>(p)); };
            return *this;
        }
        // The same for a reference set in a scene: a null one is refused as a ResolveError.
        template <typename Concrete> BindingBuilder& FromInstance(Concrete* object) {
            if (!object)
                ReportProgrammerError(
                    ResolveError("Cannot bind " + ReadableTypeName(typeid(Contract)) + " for " +
                                 _c.ConsumerName(typeid(void)) + " in container '" + _c._name +
                                 "': the instance (a reference set in the scene) is missing"),
                    "ResolveError");
            return FromInstance(*object);
        }
        template <typename Concrete> BindingBuilder& FromInstance(std::shared_ptr<Concrete> object) {
            _b.lifetime = Lifetime::Instance;
            _b.concrete = typeid(Concrete);
            _b.instance = std::static_pointer_cast<void>(std::move(object));
            _b.toContract = [](void* p) -> void* { return static_cast<Contract*>(static_cast<Concrete*>(p)); };
            return *this;
        }
        BindingBuilder& WithId(std::string id) {
            _b.id = std::move(id);
            return *this;
        }
        template <typename Consumer> BindingBuilder& WhenInjectedInto() {
            _b.consumer = typeid(Consumer);
            _b.hasConsumer = true;
            return *this;
        }
        // Created when installation finishes, even if nobody asks for it.
        BindingBuilder& NonLazy() {
            _b.eager = true;
            return *this;
        }

    private:
        Container& _c;
        Binding& _b;
    };

    explicit Container(Container* parent = nullptr, std::string name = {});
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }
    const std::string& Name() const { return _name; }

    template <typename Contract> BindingBuilder<Contract> Bind() {
        auto binding = std::make_unique<Binding>();
        binding->contract = typeid(Contract);
        binding->concrete = typeid(Contract);
        if constexpr (!std::is_abstract_v<Contract>) {
            binding->create = [](Container& c) -> std::shared_ptr<void> { return c.template Construct<Contract>(); };
            binding->toContract = [](void* p) -> void* { return p; };
        }
        Binding& ref = *binding;
        _bindings.push_back(std::move(binding));
        return BindingBuilder<Contract>(*this, ref);
    }

    // Installation.
    void Install(IInstaller& installer);
    // Runs one installer's bindings inside an installation already begun; a failure while it runs
    // names the installer as the consumer.
    void RunInstaller(IInstaller& installer);
    void BeginInstall() { ++_installDepth; }
    // Runs the queued injections in order, then creates the eager singles.
    void FinishInstall();
    bool IsInstalling() const { return _installDepth > 0; }
    void QueueForInject(IInjectable& object) { _queue.push_back(&object); }
    // Queues while installing, injects at once otherwise.
    void InjectOrQueue(IInjectable& object);

    // Resolution.
    template <typename T> T& Resolve(std::string_view id = {}, std::type_index consumer = typeid(void)) {
        return *static_cast<T*>(ResolveRaw(typeid(T), id, consumer, true));
    }
    template <typename T> T* TryResolve(std::string_view id = {}, std::type_index consumer = typeid(void)) {
        return static_cast<T*>(ResolveRaw(typeid(T), id, consumer, false));
    }
    // Every binding of T visible from here (the parent's first), in binding order.
    template <typename T> std::vector<T*> ResolveAll(std::type_index consumer = typeid(void)) {
        std::vector<T*> out;
        for (void* p : ResolveAllRaw(typeid(T), consumer)) out.push_back(static_cast<T*>(p));
        return out;
    }
    template <typename T> bool HasBinding(std::string_view id = {}) const { return HasBindingRaw(typeid(T), id); }

    // Injects fields and Init of an object whose type is known here.
    template <typename T> void Inject(T& object);
    // Injects an object through its Injectable base (once per container).
    void InjectObject(IInjectable& object);
    // Injects every Injectable component of an object tree, inactive objects included, depth first.
    void InjectSubtree(SceneObject& root);

    // Builds an object with constructor injection, then injects its fields and Init.
    template <typename T> std::shared_ptr<T> Construct();

private:
    struct Binding {
        std::type_index contract{typeid(void)};
        std::type_index concrete{typeid(void)};
        std::type_index consumer{typeid(void)};
        bool hasConsumer = false;
        std::string id;
        Lifetime lifetime = Lifetime::Transient;
        bool eager = false;
        std::function<std::shared_ptr<void>(Container&)> create;
        std::function<void*(void*)> toContract;
        std::shared_ptr<void> instance;
    };

    void* ResolveRaw(std::type_index type, std::string_view id, std::type_index consumer, bool required);
    std::vector<void*> ResolveAllRaw(std::type_index type, std::type_index consumer);
    bool HasBindingRaw(std::type_index type, std::string_view id) const;
    std::vector<Binding*> Matching(std::type_index type, std::string_view id, std::type_index consumer);
    void* Produce(Binding& b, std::type_index consumer);
    [[noreturn]] void Fail(const std::string& problem, std::type_index contract, std::type_index consumer) const;
    // The consumer's name; a direct request made by a running installer is the installer's.
    std::string ConsumerName(std::type_index consumer) const;

    template <typename Owner> struct AnyRef;
    template <typename T, std::size_t... I> std::shared_ptr<T> ConstructWith(std::index_sequence<I...>);
    template <typename T, typename C, typename... Args> void CallInit(T& object, void (C::*init)(Args...));
    template <typename Owner, typename Arg> struct ArgHolder;

    Container* _parent;
    std::string _name;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _singles; // by implementation type
    std::vector<std::shared_ptr<void>> _transients;
    std::vector<std::type_index> _creating;
    std::vector<IInjectable*> _queue;
    int _installDepth = 0;
    const IInstaller* _runningInstaller = nullptr;
};

// ---- templates ----

template <typename T> void Injectable<T>::InjectWith(Container& container) { container.Inject(static_cast<T&>(*this)); }

template <typename Owner> struct Container::AnyRef {
    Container* container;
    template <typename U, typename = std::enable_if_t<!std::is_same_v<std::remove_cv_t<U>, Owner>>>
    operator U&() const {
        if constexpr (std::is_same_v<std::remove_cv_t<U>, Container>) return *container;
        else return container->Resolve<std::remove_cv_t<U>>({}, typeid(Owner));
    }
};

template <typename T, std::size_t... I> std::shared_ptr<T> Container::ConstructWith(std::index_sequence<I...>) {
    return std::make_shared<T>((static_cast<void>(I), AnyRef<T>{this})...);
}

template <typename T> std::shared_ptr<T> Container::Construct() {
    std::shared_ptr<T> object;
    if constexpr (std::is_default_constructible_v<T>) object = std::make_shared<T>();
    else if constexpr (std::is_constructible_v<T, AnyRef<T>>) object = ConstructWith<T>(std::make_index_sequence<1>{});
    else if constexpr (std::is_constructible_v<T, AnyRef<T>, AnyRef<T>>)
        object = ConstructWith<T>(std::make_index_sequence<2>{});
    else if constexpr (std::is_constructible_v<T, AnyRef<T>, AnyRef<T>, AnyRef<T>>)
        object = ConstructWith<T>(std::make_index_sequence<3>{});
    else if constexpr (std::is_constructible_v<T, AnyRef<T>, AnyRef<T>, AnyRef<T>, AnyRef<T>>)
        object = ConstructWith<T>(std::make_index_sequence<4>{});
    else if constexpr (std::is_constructible_v<T, AnyRef<T>, AnyRef<T>, AnyRef<T>, AnyRef<T>, AnyRef<T>>)
        object = ConstructWith<T>(std::make_index_sequence<5>{});
    else static_assert(sizeof(T) == 0, "constructor parameters must be up to five lvalue references");
    Inject(*object);
    return object;
}

template <typename T> struct IsPointerVector : std::false_type {};
template <typename P> struct IsPointerVector<std::vector<P*>> : std::true_type {
    using Element = P;
};
template <typename T> struct IsWithId : std::false_type {};
template <FixedString Id, typename U> struct IsWithId<WithId<Id, U>> : std::true_type {
    using Type = U;
    static constexpr std::string_view id = Id.View();
};

template <typename Owner, typename Arg> struct Container::ArgHolder {
    using Plain = std::remove_cv_t<std::remove_reference_t<Arg>>;
    static auto Make(Container& c) {
        if constexpr (std::is_same_v<Plain, Container>) return &c;
        else if constexpr (IsPointerVector<Plain>::value)
            return c.ResolveAll<typename IsPointerVector<Plain>::Element>(typeid(Owner));
        else if constexpr (IsWithId<Plain>::value)
            return Plain{&c.Resolve<typename IsWithId<Plain>::Type>(IsWithId<Plain>::id, typeid(Owner))};
        else if constexpr (std::is_pointer_v<Plain>)
            return c.TryResolve<std::remove_cv_t<std::remove_pointer_t<Plain>>>({}, typeid(Owner));
        else return &c.Resolve<Plain>({}, typeid(Owner));
    }
    template <typename Held> static decltype(auto) Pass(Held& held) {
        if constexpr (std::is_same_v<Plain, Container> ||
                      (!IsPointerVector<Plain>::value && !IsWithId<Plain>::value && !std::is_pointer_v<Plain>))
            return static_cast<Arg>(*held);
        else return static_cast<Arg>(held);
    }
};

template <typename T, typename C, typename... Args>
void Container::CallInit(T& object, void (C::*init)(Args...)) {
    auto held = std::make_tuple(ArgHolder<T, Args>::Make(*this)...);
    std::apply([&](auto&... h) { (static_cast<C&>(object).*init)(ArgHolder<T, Args>::Pass(h)...); }, held);
}

template <typename T> void Container::Inject(T& object) {
    if constexpr (std::is_base_of_v<IInjectable, T>) {
        IInjectable& base = object;
        if (base._injectedBy == this) return;
        base._injectedBy = this;
    }
    if constexpr (requires { T::InjectedFields; }) {
        std::apply(
            [&](auto... member) {
                ((object.*member = &Resolve<std::remove_pointer_t<std::remove_reference_t<decltype(object.*member)>>>(
                      {}, typeid(T))),
                 ...);
            },
            T::InjectedFields);
    }
    if constexpr (requires { &T::Init; }) CallInit(object, &T::Init);
}

} // namespace engine::di
