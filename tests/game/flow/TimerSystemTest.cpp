/*
 * Checks when timers fire and what stops them. Each timer is an entity in the game context, made
 * by the service with a due time on one of three clocks, and the system's Execute runs the
 * callbacks of those that are due. The tests write the clocks by hand, so each Execute sees exact
 * times without a running host.
 */
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "ecsgen/Entities.h"
#include "game/flow/timers/TimerService.h"
#include "game/flow/timers/TimerSystem.h"

using Velmora::TimeMode;

namespace {

class TimerSystemTest : public ::testing::Test {
protected:
    flowtest::FlowFixture f;
    Velmora::TimerService timers{f.contexts, f.frameTimer};
    Velmora::TimerSystem system{f.contexts};
    std::vector<std::string> fired;

    void SetUp() override { system.Init(f.frameTimer); }
    void Clocks(float scaled, float unscaled, float simulation) {
        f.frameTimer.ScaledTime = scaled;
        f.frameTimer.UnscaledTime = unscaled;
        f.frameTimer.SimulationTime = simulation;
    }
    // The text is captured by value because the callback runs long after this call has returned.
    auto Note(std::string what) {
        return [this, what] { fired.push_back(what); };
    }
};

TEST_F(TimerSystemTest, FiresOnTheFirstSampleStrictlyAfterTheDueTimeOfItsClock) {
    Clocks(0, 0, 0);
    timers.SetTimer(1.0f, Note("scaled"));
    timers.SetTimer(1.0f, TimeMode::Unscaled, Note("unscaled"));
    timers.SetTimer(1.0f, TimeMode::Simulation, Note("simulation"));
    Clocks(1.0f, 1.0f, 1.0f); // equal is not late enough
    system.Execute();
    EXPECT_TRUE(fired.empty());
    Clocks(1.0f, 1.5f, 1.0f); // time scale 0: the scaled clock stands still
    system.Execute();
    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled"}));
    // Both remaining timers are now past 1.0 and fire in the order they were made. The unscaled
    // one does not repeat, since firing removed its entity.
    Clocks(1.01f, 1.6f, 1.01f);
    system.Execute();
    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled", "scaled", "simulation"}));
    EXPECT_EQ(f.contexts.game.Count(), 0);
}

TEST_F(TimerSystemTest, TimersMadeByACallbackWaitForTheNextStep) {
    Clocks(0, 0, 0);
    timers.SetTimer(0.0f, [this] {
        fired.push_back("first");
        timers.SetTimer(0.0f, Note("second"));
    });
    // The second timer is made while the clock reads 0.02 with no delay, so it is due at 0.02 and
    // has to wait for the sample at 0.04.
    Clocks(0.02f, 0.02f, 0.02f);
    system.Execute();
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    Clocks(0.04f, 0.04f, 0.04f);
    system.Execute();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TimerSystemTest, ACancelledOrPendingLoadTimerNeverFires) {
    Clocks(0, 0, 0);
    Velmora::GameEntity* cancelled = timers.SetTimer(0.1f, Note("cancelled"));
    cancelled->Destroy();
    timers.SetTimer(0.1f, Note("dropped"));
    f.contexts.input.isLoadLevelRequest(true);
    Clocks(1, 1, 1);
    system.Execute();
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(f.contexts.game.Count(), 0); // dropped, not kept for later

    // The request must be withdrawn first, or the silence below could come from it instead of from
    // the reset.
    f.contexts.input.isLoadLevelRequest(false);
    timers.SetTimer(0.1f, Note("before reset"));
    f.contexts.game.Reset(); // a level change
    Clocks(5, 5, 5);
    system.Execute();
    EXPECT_TRUE(fired.empty());
}

} // namespace
