/*
 * Checks the order in which a feature tree hands itself and its systems to the container. Each
 * probe appends its name to one shared list when its Init is called, so the list shows the walk as
 * the container carried it out. The walk starts at Root and goes down through nested injectable
 * features, either at once or, during an installation, when that installation finishes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/ICleanupSystem.h"
#include "ecs/IExecuteSystem.h"
#include "ecs/IInitializeSystem.h"
#include "ecs/ITearDownSystem.h"
#include "engine/di/Container.h"
#include "game/shared/loop/InjectableFeature.h"

namespace {

// Shared by the tests in this file, so each clears it before the walk.
std::vector<std::string> g_visits;

struct Service {};

// Takes the derived type as parameter so that the container can find the Init of the concrete
// system. The name is recorded at injection, not at construction.
template <typename Self> struct Probe : engine::di::Injectable<Self> {
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    int inits = 0;
    void Init(Service&) {
        ++inits;
        g_visits.push_back(name);
    }
};

struct ExecOnly : ecs::IExecuteSystem, Probe<ExecOnly> {
    using Probe::Probe;
    void Execute() override {}
};
struct CleanupOnly : ecs::ICleanupSystem, Probe<CleanupOnly> {
    using Probe::Probe;
    void Cleanup() override {}
};
// Belongs to two lists, yet shows up once in the result because an object is injected a single
// time.
struct InitAndExec : ecs::IInitializeSystem, ecs::IExecuteSystem, Probe<InitAndExec> {
    using Probe::Probe;
    void Initialize() override {}
    void Execute() override {}
};
struct TearDownOnly : ecs::ITearDownSystem, Probe<TearDownOnly> {
    using Probe::Probe;
    void TearDown() override {}
};

struct Inner final : Velmora::InjectableFeature, engine::di::Injectable<Inner> {
    Inner() { Add<ExecOnly>("inner.exec"); }
    void Init(Service&) { g_visits.push_back("inner"); }
};
// An ordinary feature without injection support: the walk does not go into it, so its system never
// records a visit.
struct Plain final : ecs::Feature {
    Plain() { Add<ExecOnly>("plain.exec"); }
};
// The systems are added in an order that differs from the expected visits: "exec" comes before
// "cleanup" here but after it in the walk, so the lists decide and not the order of adding.
struct Root final : Velmora::InjectableFeature, engine::di::Injectable<Root> {
    Root() {
        Add<ExecOnly>("exec");
        Add<CleanupOnly>("cleanup");
        Add<InitAndExec>("both");
        Add<Inner>();
        Add<Plain>();
        Add<TearDownOnly>("teardown");
    }
    void Init(Service&) { g_visits.push_back("root"); }
};

TEST(InjectableFeatureTest, WalkVisitsSelfThenCleanupExecuteInitialiseTearDownLists) {
    // The container injects each object once, so the first visit shows the walk's order. The nested
    // feature is a member of all four lists, so it is first met in the cleanup list.
    engine::di::Container container;
    container.Bind<Service>().AsSingle();
    g_visits.clear();
    Root root;
    root.IncjectSelfAndChildren(container);
    // The cleanup list gives "cleanup" and the nested feature with its member, the execute list
    // adds "exec" and "both", the initialise list brings nothing new, and the tear-down list ends
    // with "teardown".
    EXPECT_EQ(g_visits, (std::vector<std::string>{"root", "cleanup", "inner", "inner.exec", "exec", "both",
                                                  "teardown"}));
    // The plain feature's member is not visited.
    EXPECT_EQ(std::count(g_visits.begin(), g_visits.end(), "plain.exec"), 0);
}

TEST(InjectableFeatureTest, WhileInstallingInjectionIsQueued) {
    engine::di::Container container;
    g_visits.clear();
    container.BeginInstall();
    Root root;
    root.IncjectSelfAndChildren(container);
    // Bound after the injection was requested. This works because requests made between
    // BeginInstall and FinishInstall wait until the bindings are complete.
    container.Bind<Service>().AsSingle();
    EXPECT_TRUE(g_visits.empty());
    container.FinishInstall();
    EXPECT_EQ(g_visits.front(), "root");
    // The same seven visits as in the direct walk: nothing is lost or doubled by queuing.
    EXPECT_EQ(g_visits.size(), 7u);
}

} // namespace
