/*
 * Checks how the pause service moves the engine's time scale and the paused flag, and how code
 * that depends on them behaves. The fixture advances a host by measured stretches of unscaled
 * time, and the tests read the scale between them. A timer system driven from fixed updates shows
 * that a paused game holds its scaled timers. The last test assembles a pause overlay by hand and
 * follows its listener entity from injection to destruction.
 */
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "ecsgen/EventSystems.h"
#include "engine/di/Container.h"
#include "game/flow/pause/PauseBlende.h"
#include "game/flow/pause/PauseService.h"
#include "game/flow/timers/TimerService.h"
#include "game/flow/timers/TimerSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace {

class PauseServiceTest : public ::testing::Test {
protected:
    flowtest::FlowFixture f{0.02};
    Velmora::PauseService pause{f.contexts, f.engine};
    float Scale() { return f.engine.GetTime().TimeScale(); }
};

TEST_F(PauseServiceTest, PausingEasesTheTimeScaleToZeroOnUnscaledTime) {
    pause.SetPause(true);
    // The flag flips at once while the scale follows over later frames: 0.1 s in it lies between 1
    // and 0, and after 0.1 + 0.14 = 0.24 s it has reached 0.
    EXPECT_TRUE(f.contexts.meta.isPaused());
    f.host.RunFor(0.1);
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_LT(Scale(), 1.0f);
    f.host.RunFor(0.14);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    pause.SetPause(true); // already paused: nothing restarts
    f.host.Step();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    pause.SetPause(false);
    EXPECT_FALSE(f.contexts.meta.isPaused());
    f.host.RunFor(0.24);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(PauseServiceTest, ResumingDuringThePauseEaseTurnsBack) {
    pause.SetPause(true);
    f.host.RunFor(0.1);
    pause.SetPause(false);
    f.host.RunFor(0.24);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(PauseServiceTest, APausedGameHoldsScaledTimersAndResumesThem) {
    Velmora::TimerService timers(f.contexts, f.frameTimer);
    Velmora::TimerSystem system(f.contexts);
    system.Init(f.frameTimer);
    struct Stepper final : engine::Behaviour {
        Velmora::FrameTimer* timer;
        Velmora::TimerSystem* system;
        void FixedUpdate() override {
            timer->Update();
            system->Execute();
        }
    };
    auto& stepper = f.engine.Scenes().CreateObject("Steps").AddComponent<Stepper>();
    stepper.timer = &f.frameTimer;
    stepper.system = &system;
    bool fired = false;
    // Samples the clocks before the timer is made, because its due time counts from the clock at
    // that moment.
    f.frameTimer.Update();
    timers.SetTimer(0.5f, [&] { fired = true; });
    pause.SetPause(true);
    // The ease to zero is over within 0.24 s, so it adds less scaled time than the timer's 0.5 s,
    // however long the pause lasts. After resuming, 1.0 s leaves at least 0.76 s at full scale,
    // enough to fire.
    f.host.RunFor(3.0);
    EXPECT_FALSE(fired);
    pause.SetPause(false);
    f.host.RunFor(1.0);
    EXPECT_TRUE(fired);
}

// The overlay deactivates its own object when injected, before it can wake, so it may never get
// OnDestroy: its listener must still go with it, and a later pause must not reach a freed overlay.
TEST(PauseBlendeTest, TheListenerGoesWithTheOverlayEvenIfItNeverWoke) {
    flowtest::FlowFixture f;
    engine::di::Container container;
    container.Bind<Velmora::Contexts>().FromInstance(f.contexts);
    auto& holder = f.engine.Scenes().CreateObject("Interface");
    holder.SetActive(false); // a scene under construction: nothing wakes yet
    auto& overlay = f.engine.Scenes().CreateObject("PauseBlende", &holder.GetTransform());
    auto& blende = overlay.AddComponent<Velmora::PauseBlende>();
    const int before = f.contexts.meta.Count();
    container.InjectObject(blende);
    EXPECT_EQ(f.contexts.meta.Count(), before + 1);
    holder.SetActive(true);
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_FALSE(blende.IsAwake());

    f.engine.Scenes().Destroy(holder);
    // The step lets the destruction finish before the entities are counted.
    f.host.Step();
    EXPECT_EQ(f.contexts.meta.Count(), before) << "the listener entity went with the overlay";
    Velmora::MetaEventSystems events(f.contexts);
    f.contexts.meta.isPaused(true); // would reach the freed overlay otherwise
    events.Execute();
    f.contexts.meta.isPaused(false);
    events.Execute();
}

} // namespace
