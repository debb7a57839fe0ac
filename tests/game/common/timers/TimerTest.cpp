// Delayed calls on the Timer behaviour: scaled and real time, abort results, ownership by the object.

#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "game/common/timers/Timer.h"

namespace Velmora {
namespace {

// A Timer sits on one scene object while tests start waits through the static InvokeDelayed, which
// finds that Timer by itself. Callbacks count their calls, and the host is stepped to let game
// time and real time pass. The Task handles returned are then asked whether the wait is done or
// can be aborted.
class TimerTest : public ::testing::Test {
protected:
    // Each step is 0.1 seconds, so the delays below are a few steps long.
    engine::HeadlessHost host{engine::EngineConfig{}, 0.1};
    engine::Engine& engine = host.GetEngine();
    // Depends on engine, which depends on host, so these three members must keep their order.
    Timer& timer = engine.Scenes().CreateObject("Timer").AddComponent<Timer>();
};

TEST_F(TimerTest, ScaledTaskWaitsForGameTimeRealTimeTaskDoesNot) {
    int scaled = 0, real = 0;
    Timer::InvokeDelayed(0.5f, [&] { ++scaled; });
    Timer::InvokeDelayed(0.5f, [&] { ++real; }, true);
    // Set after both waits have begun: the scale applies to a scaled wait already under way.
    engine.GetTime().SetTimeScale(0);
    host.RunFor(1.0);
    EXPECT_EQ(scaled, 0) << "paused game time";
    EXPECT_EQ(real, 1);

    engine.GetTime().SetTimeScale(1);
    // The second spent paused counted for nothing, so the scaled task has waited 0.35 of its 0.5
    // seconds here and 0.55 after the next run.
    host.RunFor(0.35);
    EXPECT_EQ(scaled, 0);
    host.RunFor(0.2);
    EXPECT_EQ(scaled, 1);
    host.RunFor(1.0);
    EXPECT_EQ(scaled, 1) << "once";
    EXPECT_EQ(real, 1);
}

TEST_F(TimerTest, CallbackNeverRunsInsideInvokeDelayed) {
    // Zero and negative delays are the cases where a direct call would be tempting; both must wait
    // for the next step, so a caller can finish its own work first.
    for (bool realTime : {false, true})
        for (float delay : {0.0f, -1.0f}) {
            int calls = 0;
            Timer::InvokeDelayed(delay, [&] { ++calls; }, realTime);
            EXPECT_EQ(calls, 0) << "real time " << realTime << ", delay " << delay;
            host.Step();
            EXPECT_EQ(calls, 1) << "real time " << realTime << ", delay " << delay;
        }
}

TEST_F(TimerTest, AbortResultsFollowTheKindOfTask) {
    int calls = 0;
    Timer::Task scaled = Timer::InvokeDelayed(0.1f, [&] { ++calls; });
    host.RunFor(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scaled.IsDone());
    EXPECT_FALSE(scaled.Abort()) << "a scaled task that ran cannot be aborted";

    Timer::Task real = Timer::InvokeDelayed(0.1f, [&] { ++calls; }, true);
    host.RunFor(0.3);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(real.IsDone()) << "real-time tasks are never marked done";
    // Abort on a real-time task gives true even after the callback ran, and again when repeated,
    // so its result does not tell whether the call was prevented.
    EXPECT_TRUE(real.Abort());
    EXPECT_TRUE(real.Abort());

    EXPECT_FALSE(Timer::Task().Abort()) << "no wait was started";
}

TEST_F(TimerTest, AbortedTasksNeverRun) {
    int calls = 0;
    Timer::Task scaled = Timer::InvokeDelayed(0.2f, [&] { ++calls; });
    Timer::Task real = Timer::InvokeDelayed(0.2f, [&] { ++calls; }, true);
    Timer::Task copy = scaled;
    // One step of 0.1 leaves both 0.2 second waits pending when they are aborted.
    host.Step();
    EXPECT_TRUE(copy.Abort()) << "a copy handles the same wait";
    EXPECT_TRUE(real.Abort());
    host.RunFor(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(scaled.IsDone());
}

TEST_F(TimerTest, UsesTheSceneTimerAndDiesWithIt) {
    int calls = 0;
    Timer::InvokeDelayed(0.2f, [&] { ++calls; });
    Timer::InvokeDelayed(0.2f, [&] { ++calls; }, true);
    EXPECT_EQ(Timer::Instance(), &timer);
    // One routine for each wait, scaled or real time, both run by the Timer itself, which is why
    // destroying its object ends them.
    EXPECT_EQ(timer.RunningRoutineCount(), 2u);

    engine.Scenes().Destroy(timer.GetSceneObject());
    host.RunFor(1.0);
    EXPECT_EQ(calls, 0) << "pending waits end with their Timer";
    Timer::AbortCoroutine(1); // no Timer: nothing happens

    // Turns a failed assertion into an exception that the test can catch.
    engine::ScopedAssertHandler throwing;
    EXPECT_THROW(Timer::InvokeDelayed(0.2f, [&] { ++calls; }), engine::AssertionError)
        << "a delayed call without a Timer object is a wiring fault, not something to paper over";
}

} // namespace
} // namespace Velmora
