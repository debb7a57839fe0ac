// Once warm, the engine allocates nothing on the heap: not in a rendered frame and not in a physics step.
// 1,000 frames of one fixed step each, with a kinematic sweeper running through trigger volumes (pairs
// start, stay and end every few steps), balls resting inside one, behaviours, a routine on every kind of
// wait and a laid-out screen canvas whose text changes now and then.

#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "ecs/AllocationCounter.h"
#include "ecs/AllocationCounter.inl"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace physicstest {
namespace {

class TriggerTally final : public engine::Behaviour {
public:
    long long enters = 0, stays = 0, exits = 0;
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};

// Waits on timers, frames, fixed steps and ends of frames in turn, and every so often gives the label a
// new text (short texts: no allocation of their own).
class Ticker final : public engine::Behaviour {
public:
    engine::Text* label = nullptr;
    long long updates = 0, resumes = 0;
    void Update() override { ++updates; }
    engine::Task<> Run() {
        static const char* const texts[] = {"ONE", "TWO POINTS", "THREE\nPOINTS"};
        for (int i = 0;; ++i) {
            co_await engine::WaitForSeconds(0.1f);
            co_await engine::NextFrame();
            co_await engine::NextFixedStep();
            co_await engine::EndOfFrame();
            resumes += 4;
            if (i % 5 == 0) label->SetText(texts[(i / 5) % 3]);
        }
    }
};

class WarmAllocationTest : public PhysicsScene {};

TEST_F(WarmAllocationTest, WarmFramesAndPhysicsStepsWithContactsAllocateNothing) {
    Floor();
    TriggerTally* volumes[3];
    for (int i = 0; i < 3; ++i)
        volumes[i] = &TriggerBox({-3.0f + 3.0f * static_cast<float>(i), 0.5f, 0}, {1, 1, 2}, "Volume")
                          .AddComponent<TriggerTally>();
    // Beside the sweeper's path (it passes at z = 0), inside the first volume.
    for (int i = 0; i < 3; ++i) Ball({-3.2f + 0.2f * static_cast<float>(i), 0.25f, 0.7f}, 0.1f);
    engine::SceneObject& sweeper = engine.Scenes().CreateObject("Sweeper");
    sweeper.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    sweeper.AddComponent<engine::Rigidbody>().SetKinematic(true);

    engine::SceneObject& canvas = engine.Scenes().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& column = engine.Scenes().CreateObject("Column", &canvas.GetTransform());
    column.AddComponent<engine::RectTransform>();
    column.AddComponent<engine::VerticalLayoutGroup>();
    column.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    engine::SceneObject& labelObject = engine.Scenes().CreateObject("Label", &column.GetTransform());
    labelObject.AddComponent<engine::RectTransform>();
    auto& ticker = engine.Scenes().CreateObject("Ticker").AddComponent<Ticker>();
    ticker.label = &labelObject.AddComponent<engine::Text>();
    ticker.StartRoutine(ticker.Run());

    // The fixed step as the game's tree runs it. A frame callback is copied for each call: it captures one
    // pointer, which a std::function holds without allocating.
    struct Stepper {
        engine::SceneObject& sweeper;
        engine::PhysicsWorld& world;
        long long step = 0;
        void operator()() {
            ++step;
            sweeper.GetTransform().SetPosition({5 * std::sin(static_cast<float>(step) * 0.05f), 0.5f, 0});
            world.Simulate(Step);
        }
    } stepper{sweeper, world};
    int id = engine.AddFrameCallback(engine::FramePhase::FixedStep, [s = &stepper] { (*s)(); });
    host.RunFrames(400); // warm: every buffer at its working size, every pair seen once

    auto& ui = engine::UiEventSystem::Of(engine);
    const long long enters = volumes[0]->enters + volumes[1]->enters + volumes[2]->enters;
    const long long exits = volumes[0]->exits + volumes[1]->exits + volumes[2]->exits;
    const long long stays = volumes[0]->stays;
    const long long resumes = ticker.resumes;
    const std::size_t passes = ui.LayoutPasses();
    {
        allocation::ScopedCount count;
        host.RunFrames(1000);
        EXPECT_EQ(count.Count(), 0u);
    }
    engine.RemoveFrameCallback(id);
    // What the frames did meanwhile.
    EXPECT_GT(volumes[0]->enters + volumes[1]->enters + volumes[2]->enters, enters + 20);
    EXPECT_GT(volumes[0]->exits + volumes[1]->exits + volumes[2]->exits, exits + 20);
    EXPECT_GT(volumes[0]->stays, stays + 1000) << "the balls rest in the first volume";
    EXPECT_GT(ticker.resumes, resumes + 100);
    EXPECT_GT(ui.LayoutPasses(), passes + 5) << "each new text lays the column out again";
    EXPECT_LT(ui.LayoutPasses(), passes + 500) << "frames without a change lay nothing out";
}

} // namespace
} // namespace physicstest
