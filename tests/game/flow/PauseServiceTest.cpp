#include <gtest/gtest.h>

#include "FlowTestSupport.h"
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
    auto& stepper = f.engine.CreateObject("Steps").AddComponent<Stepper>();
    stepper.timer = &f.frameTimer;
    stepper.system = &system;
    bool fired = false;
    f.frameTimer.Update();
    timers.SetTimer(0.5f, [&] { fired = true; });
    pause.SetPause(true);
    f.host.RunFor(3.0);
    EXPECT_FALSE(fired);
    pause.SetPause(false);
    f.host.RunFor(1.0);
    EXPECT_TRUE(fired);
}

} // namespace
