/*
 * Runs a feature that contains another feature through the four phases and compares the calls with
 * one expected log. The systems append to a log owned by the test, so a single list shows both the
 * order of the phases and the order inside them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/Feature.h"
#include "ecs/ICleanupSystem.h"
#include "ecs/IExecuteSystem.h"
#include "ecs/IInitializeSystem.h"
#include "ecs/ITearDownSystem.h"

namespace ecstest {
namespace {

using Log = std::vector<std::string>;

// Holds a reference to the log, so the log must be declared before the feature that owns the
// system.
class InitExec final : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
public:
    InitExec(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Initialize() override { _log.push_back("init " + _name); }
    void Execute() override { _log.push_back("exec " + _name); }

private:
    Log& _log;
    std::string _name;
};

class CleanTear final : public ecs::ICleanupSystem, public ecs::ITearDownSystem {
public:
    CleanTear(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Cleanup() override { _log.push_back("cleanup " + _name); }
    void TearDown() override { _log.push_back("teardown " + _name); }

private:
    Log& _log;
    std::string _name;
};

TEST(Systems, EachPhaseRunsItsMembersInMemberOrderDepthFirst) {
    Log log;
    ecs::Feature root;
    root.Add<InitExec>(log, "a");
    auto& nested = root.Add<ecs::Feature>("Nested");
    nested.Add<CleanTear>(log, "b");
    nested.Add<InitExec>(log, "c");
    root.Add<CleanTear>(log, "d");

    // Nested sits between a and d, and its members run at that place: in the cleanup phase b comes
    // before d although d is a direct member of root.
    root.Initialize();
    root.Execute();
    root.Cleanup();
    root.TearDown();
    EXPECT_EQ((Log{"init a", "init c", "exec a", "exec c", "cleanup b", "cleanup d", "teardown b", "teardown d"}), log);

    // A nested list is a member of all four phase lists of its parent.
    EXPECT_EQ(2u, root.InitializeSystems().size());
    EXPECT_EQ(2u, root.CleanupSystems().size());
    EXPECT_EQ(2u, root.TearDownSystems().size());
    // The direct members are a, Nested and d; b and c count for the nested feature.
    EXPECT_EQ(3u, root.Members().size());
    EXPECT_EQ("Nested", nested.Name());
}

} // namespace
} // namespace ecstest
