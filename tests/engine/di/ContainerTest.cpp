/*
 * Checks a dependency injection container: small types take what they need by constructor, by an
 * Init method or by listed fields, and the tests bind contracts, resolve or inject, then mostly
 * compare addresses, since only an address tells a shared object from a second one. Between
 * BeginInstall and FinishInstall, eager singles and queued injections wait, and both are carried
 * out at the end. The second half repeats this through loaded scenes, where the types must be
 * registered and scene contexts enabled before the first load. Containers can be chained, a child
 * falling back on its parent for what it does not bind.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/SceneManager.h"

using engine::di::Container;
using engine::di::ResolveError;
using engine::di::WithId;

namespace {

struct IService {
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};
struct Alpha : IService {
    std::string Name() const override { return "alpha"; }
};
struct Beta : IService {
    std::string Name() const override { return "beta"; }
};
struct Counted {
    // Shared by the whole process, so a test that reads it must set it to zero first.
    static inline int made = 0;
    Counted() { ++made; }
};
struct Clock {
    float now = 0;
};

// Constructor injection: references only.
struct Scheduler {
    // A reference cannot stand for "absent", so both dependencies have to resolve before a
    // Scheduler can exist.
    Scheduler(Clock& c, IService& s) : clock(c), service(s) {}
    Clock& clock;
    IService& service;
};

// Method injection with every parameter kind.
struct Consumer : engine::di::Injectable<Consumer> {
    Clock* clock = nullptr;
    Counted* optional = nullptr;
    std::vector<IService*> all;
    IService* world = nullptr;
    Container* container = nullptr;
    // Counts Init calls, which shows whether a second injection was skipped; the pointers alone
    // would look the same either way.
    int inits = 0;
    // The parameter types are the request: a reference must resolve, a pointer may stay null, a
    // vector gathers the untagged bindings, WithId picks the tagged one, and Container& receives
    // the container doing the injecting.
    void Init(Clock& c, Counted* maybe, std::vector<IService*> services, WithId<"WorldUI", IService> worldUi,
              Container& owner) {
        clock = &c;
        optional = maybe;
        all = std::move(services);
        world = worldUi.value;
        container = &owner;
        ++inits;
    }
};

// Field injection.
struct FieldUser {
    Clock* _clock = nullptr;
    Scheduler* _scheduler = nullptr;
    // The member pointers say which fields to fill, and their types say with what. The fields are
    // pointers so that the object can be default constructed first and filled afterwards.
    static constexpr auto InjectedFields = std::tuple{&FieldUser::_clock, &FieldUser::_scheduler};
};

struct Other : engine::di::Injectable<Other> {
    Clock* clock = nullptr;
    void Init(Clock& c) { clock = &c; }
};

// Keeps the container that built it, to inject what it makes later.
struct Factory {
    Factory(Clock& c, Container& owner) : clock(c), container(owner) {}
    Clock& clock;
    Container& container;
};

// Declared ahead because each of the two constructors needs a reference to the other type. Neither
// object can therefore be built first, which is the cycle the error test asks for.
struct LoopA;
struct LoopB {
    explicit LoopB(LoopA& other) : a(other) {}
    LoopA& a;
};
struct LoopA {
    explicit LoopA(LoopB& other) : b(other) {}
    LoopB& b;
};

TEST(ContainerTest, Lifetimes) {
    Container c;
    Clock shared;
    c.Bind<Clock>().FromInstance(shared);
    c.Bind<IService>().To<Alpha>().AsSingle();
    c.Bind<Counted>().AsTransient();
    Beta fixed;
    // The tag also keeps this binding apart from the untagged Alpha, so the plain IService request
    // below still has a single candidate.
    c.Bind<IService>().FromInstance(fixed).AsSingle().WithId("fixed"); // still that instance
    EXPECT_EQ(&c.Resolve<IService>("fixed"), &fixed);
    EXPECT_EQ(&c.Resolve<Clock>(), &shared);
    EXPECT_EQ(&c.Resolve<IService>(), &c.Resolve<IService>());
    // Reset after binding, so the count of 2 covers just the two resolves that follow.
    Counted::made = 0;
    EXPECT_NE(&c.Resolve<Counted>(), &c.Resolve<Counted>());
    EXPECT_EQ(Counted::made, 2);
}

TEST(ContainerTest, EagerSinglesAreMadeWhenInstallationEnds) {
    Counted::made = 0;
    Container c;
    c.BeginInstall();
    // NonLazy asks for the object without waiting for a request, but an open installation holds it
    // back, because bindings it depends on may still be to come.
    c.Bind<Counted>().AsSingle().NonLazy();
    EXPECT_EQ(Counted::made, 0);
    c.FinishInstall();
    EXPECT_EQ(Counted::made, 1);
    // The resolve must hand out the object made at the end of installation; a second construction
    // would raise the count to 2.
    c.Resolve<Counted>();
    EXPECT_EQ(Counted::made, 1);
}

TEST(ContainerTest, MethodInjectionDeducesEveryParameter) {
    Container c;
    c.Bind<Clock>().AsSingle();
    c.Bind<IService>().To<Alpha>().AsSingle();
    c.Bind<IService>().To<Beta>().AsSingle().WithId("WorldUI");
    Consumer consumer;
    // Two untagged bindings would be ambiguous for a single IService; here only one is untagged.
    c.Inject(consumer);
    EXPECT_EQ(consumer.clock, &c.Resolve<Clock>());
    // Counted has no binding here, and the pointer parameter turns that into null instead of an
    // error.
    EXPECT_EQ(consumer.optional, nullptr);
    // Beta is tagged and so is left out of the vector, which leaves Alpha alone. The assertion
    // stops the test before all[0] could be read from an empty vector.
    ASSERT_EQ(consumer.all.size(), 1u);
    EXPECT_EQ(consumer.all[0]->Name(), "alpha");
    EXPECT_EQ(consumer.world->Name(), "beta");
    EXPECT_EQ(consumer.container, &c);
    // Injecting again with the same container is harmless: Init is not repeated.
    c.InjectObject(consumer);
    EXPECT_EQ(consumer.inits, 1);
}

TEST(ContainerTest, ConstructorAndFieldInjection) {
    Container c;
    c.Bind<Clock>().AsSingle();
    c.Bind<IService>().To<Beta>().AsSingle();
    c.Bind<Scheduler>().AsSingle();
    c.Bind<FieldUser>().AsSingle();
    // Clock and Beta have not been requested yet; resolving Scheduler makes them on the way. Later
    // requests must then return those same singles.
    Scheduler& s = c.Resolve<Scheduler>();
    EXPECT_EQ(&s.clock, &c.Resolve<Clock>());
    EXPECT_EQ(s.service.Name(), "beta");
    FieldUser& f = c.Resolve<FieldUser>();
    EXPECT_EQ(f._clock, &c.Resolve<Clock>());
    EXPECT_EQ(f._scheduler, &s);

    // Factory is bound in the child and Clock only in the parent, so building it needs both: the
    // Clock comes from above, while the Container& must still be the child.
    Container child(&c);
    child.Bind<Factory>().AsSingle();
    Factory& factory = child.Resolve<Factory>();
    EXPECT_EQ(&factory.container, &child) << "a Container& parameter is the container that builds";
    EXPECT_EQ(&factory.clock, &c.Resolve<Clock>());
}

TEST(ContainerTest, ResolveAllKeepsBindingOrderParentFirst) {
    Container parent;
    parent.Bind<IService>().To<Beta>().AsSingle();
    Container child(&parent);
    child.Bind<IService>().To<Alpha>().AsSingle();
    // Alpha belongs to the container being asked, yet it comes second: the parent's bindings go
    // first.
    auto all = child.ResolveAll<IService>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Name(), "beta");
    EXPECT_EQ(all[1]->Name(), "alpha");
}

TEST(ContainerTest, ChildSeesParentAndShadowsIt) {
    Container parent;
    parent.Bind<Clock>().AsSingle();
    parent.Bind<IService>().To<Alpha>().AsSingle();
    Container child(&parent);
    child.Bind<IService>().To<Beta>().AsSingle();
    EXPECT_EQ(&child.Resolve<Clock>(), &parent.Resolve<Clock>());
    // One IService in each container is not ambiguous. A single request takes the child's own
    // match, unlike two matches within one container, which are an error.
    EXPECT_EQ(child.Resolve<IService>().Name(), "beta");
    EXPECT_EQ(parent.Resolve<IService>().Name(), "alpha");
}

TEST(ContainerTest, ConsumerOnlyBindings) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    Container c;
    Clock special;
    c.Bind<Clock>().FromInstance(special).WhenInjectedInto<Consumer>();
    // Init of Consumer asks for services as well; they are bound so that Clock stays the only
    // dependency under test.
    c.Bind<IService>().To<Alpha>().AsSingle();
    c.Bind<IService>().To<Beta>().AsSingle().WithId("WorldUI");
    Consumer consumer;
    c.Inject(consumer);
    EXPECT_EQ(consumer.clock, &special);
    Other other;
    try {
        c.Inject(other);
        // FAIL records the failure and returns from the test, so reaching this line cannot be
        // mistaken for the expected exception.
        FAIL() << "Other must not see a binding meant for Consumer";
    } catch (const ResolveError& e) {
        // The expected text includes the printed type names, so a change in how they are spelled
        // breaks this check even when resolution is right.
        EXPECT_NE(std::string(e.what()).find("Cannot resolve (anonymous namespace)::Clock for (anonymous "
                                             "namespace)::Other"),
                  std::string::npos)
            << e.what();
    }
}

TEST(ContainerTest, ErrorsNameTheContractTheConsumerAndTheProblem) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    struct Case {
        const char* name;
        std::function<void(Container&)> act;
        // Only a part of the message is compared, so wording around it may change freely.
        const char* fragment;
    };
    const Case cases[] = {
        {"missing", [](Container& c) { Other o; c.Inject(o); }, "Clock for (anonymous namespace)::Other in "
                                                               "container 'test': no binding"},
        {"missing id", [](Container& c) { c.Resolve<Clock>("Nope"); }, "no binding with id \"Nope\""},
        {"two candidates",
         [](Container& c) {
             c.Bind<IService>().To<Alpha>();
             c.Bind<IService>().To<Beta>();
             c.Resolve<IService>();
         },
         "IService for a direct request in container 'test': 2 bindings match where one is expected"},
        {"cycle",
         [](Container& c) {
             // The reported chain starts at the requested type and ends where it is met again:
             // LoopA needs LoopB, which needs LoopA.
             c.Bind<LoopA>().AsSingle();
             c.Bind<LoopB>().AsSingle();
             c.Resolve<LoopA>();
         },
         "cycle: (anonymous namespace)::LoopA -> (anonymous namespace)::LoopB -> (anonymous namespace)::LoopA"},
        {"abstract", [](Container& c) { c.Bind<IService>(); c.Resolve<IService>(); }, "bound to no implementation"},
    };
    for (const Case& k : cases) {
        // A new container for each case keeps bindings from leaking into the next; its name "test"
        // appears in some of the expected messages.
        Container c(nullptr, "test");
        try {
            k.act(c);
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << k.name << ": no error";
        } catch (const ResolveError& e) {
            EXPECT_NE(std::string(e.what()).find(k.fragment), std::string::npos) << k.name << ": " << e.what();
        }
    }
}

TEST(ContainerTest, InjectionsQueuedDuringInstallationRunAtItsEnd) {
    Container c;
    Other early;
    c.BeginInstall();
    c.InjectOrQueue(early); // Clock is not bound yet
    c.Bind<Clock>().AsSingle();
    // Binding Clock does not by itself serve the queue; the object stays untouched until
    // installation finishes.
    EXPECT_EQ(early.clock, nullptr);
    c.FinishInstall();
    EXPECT_EQ(early.clock, &c.Resolve<Clock>());
}

// ---- scene contexts ----

struct Counter {
    int value = 0;
};

struct TestInstaller final : engine::di::InstallerAsset {
    std::string greeting;
    // The member itself is bound, not a copy, so the installer has to outlive every use of the
    // string.
    void InstallBindings(Container& c) override { c.Bind<std::string>().FromInstance(greeting); }
};

struct CounterInstaller final : engine::di::MonoInstaller {
    int start = 0;
    Counter counter;
    void InstallBindings(Container& c) override {
        // The start value is set before the binding is made, so nobody can resolve a Counter that
        // still holds zero.
        counter.value = start;
        c.Bind<Counter>().FromInstance(counter);
    }
};

struct InjectedProbe final : engine::Behaviour, engine::di::Injectable<InjectedProbe> {
    std::string* greeting = nullptr;
    Counter* counter = nullptr;
    bool injectedBeforeAwake = false;
    void Init(std::string& g, Counter& c) {
        greeting = &g;
        counter = &c;
    }
    // Records the order at the moment of waking. Looking at the pointer after the load could not
    // tell whether Init came before or after Awake.
    void Awake() override { injectedBeforeAwake = greeting != nullptr; }
};

class SceneContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs for every test, but the registry is global to the process, so the types are
        // registered only the first time.
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto& r = engine::TypeRegistry::Global();
            engine::di::RegisterDiTypes(r);
            r.Asset<TestInstaller>("TestInstaller").Field("greeting", &TestInstaller::greeting);
            r.Component<CounterInstaller>("CounterInstaller").Field("start", &CounterInstaller::start);
            r.Component<InjectedProbe>("InjectedProbe");
        }
        // Needed for every test, because each fixture object has its own engine.
        engine::di::EnableSceneContexts(engine);
    }
    // Must stay declared above the engine reference: members are initialised in this order, and
    // the reference is taken from the host.
    engine::HeadlessHost host{enginetest::TestConfig()};
    engine::Engine& engine = host.GetEngine();
};

TEST_F(SceneContextTest, EveryBehaviourOfTheSceneIsInjectedBeforeItWakes) {
    engine.Scenes().LoadNow("Injected");
    auto* awake = engine.Scenes().Find("Awake")->GetComponent<InjectedProbe>();
    EXPECT_TRUE(awake->injectedBeforeAwake);
    // Both values differ from the defaults in code (an empty string and 0), so they show that the
    // registered fields were loaded before the installers ran.
    EXPECT_EQ(*awake->greeting, "hello");
    EXPECT_EQ(awake->counter->value, 40);
    // Inactive objects are injected too, though they have not woken.
    auto* sleeping = engine.Scenes().Find("Consumer")->GetComponent<InjectedProbe>();
    EXPECT_FALSE(sleeping->IsAwake());
    EXPECT_EQ(sleeping->counter, awake->counter);

    // The first scene stays loaded, so awake remains valid and its context can serve as the parent
    // of the new one.
    engine.Scenes().LoadNow("InjectedChild");
    auto* child = engine.Scenes().Find("ChildProbe")->GetComponent<InjectedProbe>();
    EXPECT_EQ(child->counter, awake->counter); // seen through the parent container
    auto* childContext = engine.Scenes().Find("ChildContext")->GetComponent<engine::di::SceneContext>();
    EXPECT_EQ(childContext->GetContainer()->Parent(),
              engine.Scenes().Find("Context")->GetComponent<engine::di::SceneContext>()->GetContainer());
}

TEST_F(SceneContextTest, AFailedInjectionFailsTheLoadAndLeavesNothing) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    // Without the parent scene the probe's bindings are missing.
    try {
        engine.Scenes().LoadNow("InjectedChild");
        FAIL() << "loaded";
    } catch (const std::exception& e) {
        // The error has to name the absent parent scene, which tells more than a missing binding
        // would.
        EXPECT_NE(std::string(e.what()).find("scene 'Injected', which is not loaded"), std::string::npos) << e.what();
    }
    // A load that fails halfway must take back what it created: neither the scene nor a single
    // object may remain.
    EXPECT_EQ(engine.Scenes().GetSceneByName("InjectedChild"), nullptr);
    EXPECT_EQ(engine.Scenes().ObjectCount(), 0u);
}

} // namespace
