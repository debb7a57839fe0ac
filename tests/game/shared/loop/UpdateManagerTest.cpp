/*
 * Checks the two pieces that drive per-frame game code: a manager that calls its subscribers once
 * a frame, and a timer that copies the engine's clocks. Both run inside a headless host, so a test
 * moves time forward by whole frames and can compare exact call lists and durations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/shared/loop/UpdateManager.h"

namespace {

struct Listener final : Velmora::IUpdateable {
    Velmora::UpdateManager* manager = nullptr;
    std::vector<int>* calls = nullptr;
    int id = 0;
    bool leaveOnCall = false;
    // Records the call before leaving, so the frame in which a listener unsubscribes still counts
    // it.
    void UpdateCallback() override {
        calls->push_back(id);
        if (leaveOnCall) manager->UnSubscribe(*this);
    }
};

engine::EngineConfig Config() {
    engine::EngineConfig c;
    c.dataRoot = VELMORA_DATA_DIR;
    return c;
}

TEST(UpdateManagerTest, CallsLastToFirstAndSurvivesSelfUnsubscribe) {
    engine::HeadlessHost host(Config());
    auto& manager = host.GetEngine().Scenes().CreateObject("Updates").AddComponent<Velmora::UpdateManager>();
    std::vector<int> calls;
    Listener a, b, c;
    for (auto [l, id] : {std::pair{&a, 1}, {&b, 2}, {&c, 3}}) {
        l->manager = &manager;
        l->calls = &calls;
        l->id = id;
        manager.Subscribe(*l);
    }
    b.leaveOnCall = true;
    host.Step();
    // Listener 2 leaves during its own call, and listener 1, which comes after it in the backward
    // walk, is still reached.
    EXPECT_EQ(calls, (std::vector<int>{3, 2, 1}));
    calls.clear();
    host.Step();
    EXPECT_EQ(calls, (std::vector<int>{3, 1}));
    c.leaveOnCall = true; // the last one leaving first must not skip the others
    calls.clear();
    host.Step();
    EXPECT_EQ(calls, (std::vector<int>{3, 1}));
}

TEST(FrameTimerTest, SamplesTheClocksOfTheCurrentCallback) {
    // Each frame lasts 0.05 s of real time.
    engine::HeadlessHost host(Config(), 0.05);
    auto& engine = host.GetEngine();
    Velmora::FrameTimer timer(engine.GetTime());
    EXPECT_EQ(engine.GetTime().TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(timer.FixedStep, 0.02f);
    struct Sampler final : engine::Behaviour {
        Velmora::FrameTimer* timer = nullptr;
        std::vector<float> fixedDeltas, frameDeltas;
        // The timer is refreshed inside each callback because the step differs: 0.02 s in a fixed
        // step, the scaled frame time in a frame update.
        void FixedUpdate() override {
            timer->Update();
            fixedDeltas.push_back(timer->DeltaTime);
        }
        void Update() override {
            timer->Update();
            frameDeltas.push_back(timer->DeltaTime);
        }
    };
    auto& sampler = engine.Scenes().CreateObject("S").AddComponent<Sampler>();
    // Must be set before the first frame, since both callbacks use the pointer unchecked.
    sampler.timer = &timer;
    engine.GetTime().SetTimeScale(0.5f);
    host.RunFrames(4); // 0.1 s of game time: five fixed steps
    EXPECT_EQ(sampler.fixedDeltas.size(), 5u);
    for (float d : sampler.fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
    // A frame of 0.05 s at half speed is 0.025 s. Over four frames the unscaled clock reaches 0.2
    // s and the scaled one 0.1 s, while the simulation time equals the unscaled one here.
    EXPECT_FLOAT_EQ(sampler.frameDeltas.back(), 0.025f);
    EXPECT_FLOAT_EQ(timer.UnscaledTime, 0.2f);
    EXPECT_FLOAT_EQ(timer.ScaledTime, 0.1f);
    EXPECT_FLOAT_EQ(timer.SimulationTime, 0.2f);
}

} // namespace
