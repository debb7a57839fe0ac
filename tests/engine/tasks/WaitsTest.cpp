/*
 * Checks when suspended tasks resume, how their results and errors travel, and when their
 * coroutine frames are freed. A headless host steps the engine by a fixed frame time, while
 * behaviours and tasks write into a shared journal whose order the tests compare. Spawn runs a
 * task up to its first wait and leaves the rest to the engine, whereas StartRoutine ties a task to
 * a behaviour that can stop it. The later tests stop the engine with tasks still waiting and count
 * the freed frames, and the last two cover fixed steps and their clocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "EngineTestSupport.h"
#include "engine/log/Log.h"
#include "engine/tasks/AsyncOperation.h"
#include "engine/tasks/TaskOperation.h"
#include "engine/tasks/Waits.h"

using namespace enginetest;
using engine::Task;

namespace {

class WaitsTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so whatever creating the owner wrote to the journal
    // is gone before the test starts.
    void SetUp() override { CurrentJournal().clear(); }
    engine::HeadlessHost host{TestConfig(), 0.1}; // 100 ms frames: five fixed steps each
    engine::Engine& engine = host.GetEngine();
    RecordingBehaviour& owner = engine.Scenes().CreateObject("Owner").AddComponent<RecordingBehaviour>();

    Journal Frames() { return Filter(CurrentJournal(), {"Update", "LateUpdate", "FixedUpdate", "wait"}); }
};

// The text is taken by value, so the coroutine frame holds its own copy, whatever happens to the
// caller's string.
Task<> Mark(std::string what) {
    CurrentJournal().push_back("task." + what);
    co_return;
}

TEST_F(WaitsTest, EachWaitResumesAtItsPointOfTheFrame) {
    struct Case {
        const char* name;
        std::function<Task<>()> body;
        Journal expected; // journal of the first frame after the wait began, with the resume as "task.after"
    };
    auto nextFrame = []() -> Task<> { co_await engine::NextFrame(); co_await Mark("after"); };
    auto endOfFrame = []() -> Task<> { co_await engine::EndOfFrame(); co_await Mark("after"); };
    auto fixed = []() -> Task<> { co_await engine::NextFixedStep(); co_await Mark("after"); };
    Case cases[] = {
        {"next frame", nextFrame, {"R.Update", "task.after", "R.LateUpdate"}},
        {"end of frame", endOfFrame, {"R.LateUpdate", "task.after"}},
        {"fixed step", fixed, {"R.FixedUpdate", "task.after", "R.FixedUpdate"}},
    };
    for (auto& c : cases) {
        CurrentJournal().clear();
        // The body runs at once up to its wait, so the step that follows is the first frame in
        // which it can resume.
        engine::Spawn(c.body());
        host.Step();
        Journal got;
        // Runs of FixedUpdate are folded into one entry, because a 100 ms frame has several. The
        // fixed step case still shows one on each side, since the task resumes between two steps.
        for (auto& e : CurrentJournal())
            if (e != "R.FixedUpdate" || got.empty() || got.back() != "R.FixedUpdate") got.push_back(e);
        // Keep only the entries around the resume for comparison.
        auto at = std::find(got.begin(), got.end(), "task.after");
        // Fatal on purpose: the window below is built around this position.
        ASSERT_NE(at, got.end()) << c.name;
        // Takes one entry before the resume and one after it, clamped to the ends of the journal.
        // The end of frame case has nothing after it and yields two entries.
        Journal window(at == got.begin() ? at : at - 1, std::min(at + 2, got.end()));
        EXPECT_EQ(window, c.expected) << c.name;
    }
}

TEST_F(WaitsTest, ScaledSecondsStopWithTimeRealSecondsDoNot) {
    bool scaledDone = false, realDone = false;
    // Captures live in the lambda object, not in the coroutine frame, so these lambdas must stay
    // alive as long as their tasks can run.
    auto scaled = [&]() -> Task<> { co_await engine::WaitForSeconds(0.5); scaledDone = true; };
    auto real = [&]() -> Task<> { co_await engine::WaitForSecondsRealtime(0.5); realDone = true; };
    engine.GetTime().SetTimeScale(0);
    engine::Spawn(scaled());
    engine::Spawn(real());
    host.RunFor(1.0);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    engine.GetTime().SetTimeScale(1);
    // The stopped second added nothing to the scaled wait: 0.35 s is still short of 0.5, and the
    // next 0.2 s brings it to 0.55.
    host.RunFor(0.35);
    EXPECT_FALSE(scaledDone);
    host.RunFor(0.2);
    EXPECT_TRUE(scaledDone);
}

TEST_F(WaitsTest, WaitUntilChecksOncePerFrame) {
    int checks = 0;
    bool go = false, done = false;
    auto body = [&]() -> Task<> {
        co_await engine::WaitUntil([&] { ++checks; return go; });
        done = true;
    };
    engine::Spawn(body());
    // The condition is tried once as the wait begins, before a frame has run; three frames then
    // bring the count to 4.
    EXPECT_EQ(checks, 1);
    host.RunFrames(3);
    EXPECT_EQ(checks, 4);
    go = true;
    host.Step();
    EXPECT_TRUE(done);
}

TEST_F(WaitsTest, ErrorsReachTheAwaiterAndUnawaitedFailuresAreLogged) {
    // Collects the log while in scope, so the test can count what was reported.
    engine::ScopedLogCapture capture;
    auto failing = []() -> Task<int> {
        co_await engine::NextFrame();
        throw std::runtime_error("broken step");
    };
    std::string caught;
    auto awaiting = [&]() -> Task<> {
        try {
            co_await failing();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    engine::Spawn(awaiting());
    engine::Spawn(failing());
    host.RunFrames(2);
    EXPECT_EQ(caught, "broken step");
    // The same failure happens twice, but the awaited one was caught by its awaiter. Only the
    // spawned one, with nobody to receive it, may reach the log.
    EXPECT_EQ(capture.Sink().Count(engine::LogLevel::Exception), 1u);
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Exception,
                                        "Unhandled error in an asynchronous operation: broken step"));
}

TEST_F(WaitsTest, TasksReturnValuesThroughNestedAwaits) {
    auto inner = []() -> Task<int> { co_await engine::NextFrame(); co_return 20; };
    // The second inner task is created after the first has finished, so the two waits take two
    // frames in a row and the result is 20 + 20 + 2.
    auto outer = [&]() -> Task<int> { int a = co_await inner(); int b = co_await inner(); co_return a + b + 2; };
    int result = 0;
    auto root = [&]() -> Task<> { result = co_await outer(); };
    engine::Spawn(root());
    host.RunFrames(3);
    EXPECT_EQ(result, 42);
}

TEST_F(WaitsTest, StoppedRoutinesNeverResume) {
    int ticks = 0;
    auto loop = [&]() -> Task<> {
        for (;;) {
            co_await engine::NextFrame();
            ++ticks;
        }
    };
    auto id = owner.StartRoutine(loop());
    host.RunFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(owner.IsRoutineRunning(id));
    owner.StopRoutine(id);
    host.RunFrames(3);
    EXPECT_EQ(ticks, 3);
    // Stopping must also take the routine's wait out of the scheduler, not just keep the body from
    // running.
    EXPECT_EQ(engine.Scheduler().PendingCount(), 0u);
}

TEST_F(WaitsTest, RoutinesStopWithTheirBehaviourAndMayStopThemselves) {
    int ticks = 0;
    // A chain that was not stopped would add 2 to ticks once its 10 seconds are over, which the 11
    // seconds run below would reveal.
    auto nested = [&]() -> Task<> { co_await engine::WaitForSeconds(10); ++ticks; };
    auto outer = [&]() -> Task<> { co_await nested(); ++ticks; };
    owner.StartRoutine(outer());
    auto selfStopping = [&]() -> Task<> {
        co_await engine::NextFrame();
        owner.StopAllRoutines();
        ++ticks; // the rest of this step still runs; the routine is freed at the end of the frame
        co_await engine::NextFrame();
        ++ticks;
    };
    auto& other = engine.Scenes().CreateObject("Other").AddComponent<RecordingBehaviour>();
    other.StartRoutine(outer());
    owner.StartRoutine(selfStopping());
    host.RunFrames(2);
    EXPECT_EQ(ticks, 1);
    // This routine belongs to another behaviour, so it is ended by destroying that behaviour's
    // object, not by the owner's StopAllRoutines.
    engine.Scenes().Destroy(other.GetSceneObject());
    host.RunFor(11);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(engine.Scheduler().PendingCount(), 0u);
}

// Notes in the journal when the frame that holds it ends, so a test sees which frames were freed.
struct FrameEnd {
    std::string name;
    // Runs when a body finishes and also when a suspended frame is destroyed. The entry alone
    // cannot tell the two apart, which is why the test below also keeps a resumed flag.
    ~FrameEnd() { CurrentJournal().push_back("freed." + name); }
};

TEST(StoppingEngineTest, TasksStillWaitingAreDestroyedWithEverythingTheyAwaitWithoutRunning) {
    // Each case parks the bottom of a three-task chain (top <- middle <- bottom) in a wait that does
    // not end before the engine stops; the top is spawned, as the game spawns its boot and loads.
    struct Case {
        const char* name;
        // Makes a new task on each call, because both the chain and the dropped task wait on it.
        std::function<Task<>()> wait;
    };
    engine::AsyncOperation never; // nobody completes it
    // The inner lambdas are temporaries, gone once they have been called, so they capture nothing.
    // The operation is passed as a parameter instead, which the coroutine frame keeps.
    const Case cases[] = {
        {"scaled seconds", [] { return []() -> Task<> { co_await engine::WaitForSeconds(1e9); }(); }},
        {"real seconds", [] { return []() -> Task<> { co_await engine::WaitForSecondsRealtime(1e9); }(); }},
        {"a condition", [] { return []() -> Task<> { co_await engine::WaitUntil([] { return false; }); }(); }},
        {"frame after frame", [] { return []() -> Task<> { for (;;) co_await engine::NextFrame(); }(); }},
        {"end of frame", [] { return []() -> Task<> { for (;;) co_await engine::EndOfFrame(); }(); }},
        {"fixed step", [] { return []() -> Task<> { for (;;) co_await engine::NextFixedStep(); }(); }},
        {"an operation", [&] { return [](engine::AsyncOperation op) -> Task<> { co_await op; }(never); }},
        {"a tracked task", [] {
             return []() -> Task<> {
                 co_await engine::StartAsOperation([]() -> Task<> { co_await engine::WaitForSeconds(1e9); }());
             }();
         }},
        {"a scene load posted but not run", [] {
             // The engine is looked up when the body runs, since each case has a host of its own.
             return []() -> Task<> { co_await engine::Engine::Current().Scenes().LoadSceneAdditive("Missing"); }();
         }},
    };
    for (const Case& c : cases) {
        CurrentJournal().clear();
        bool resumed = false;
        {
            // Held by pointer so that the engine can be stopped while the lambdas below still
            // exist; the waiting coroutines refer to their captures.
            auto host = std::make_unique<engine::HeadlessHost>(TestConfig(), 0.1);
            auto bottom = [&]() -> Task<> {
                FrameEnd end{"bottom"};
                co_await c.wait();
                resumed = true;
            };
            auto middle = [&]() -> Task<> {
                FrameEnd end{"middle"};
                co_await bottom();
                resumed = true;
            };
            auto top = [&]() -> Task<> {
                FrameEnd end{"top"};
                co_await middle();
                resumed = true;
            };
            engine::Spawn(top());
            // A dropped task that is still running is nobody's too.
            auto droppedBody = [&]() -> Task<> {
                FrameEnd end{"dropped"};
                co_await c.wait();
                resumed = true;
            };
            {
                // The handle dies at the end of this block while its task is suspended. The frame
                // must outlive it and pass to the engine, so no freed entry may appear yet.
                Task<> dropped = droppedBody();
                dropped.Start();
            }
            // A frame would carry out the posted load and could end the wait, so this case goes
            // straight to the stop.
            if (std::string(c.name) != "a scene load posted but not run") host->RunFrames(2);
            EXPECT_TRUE(CurrentJournal().empty()) << c.name << ": a frame ended before the engine stopped";
            // The spawned top and the dropped task are the two expected here; it is a lower bound,
            // so a wait may add detached tasks of its own.
            EXPECT_GE(host->GetEngine().Scheduler().DetachedCount(), 2u) << c.name;
            host.reset();
        }
        EXPECT_FALSE(resumed) << c.name;
        Journal freed = CurrentJournal();
        // Sorted because the order of freeing is not part of the check. Comparing the full list
        // still shows that each frame was freed exactly once.
        std::sort(freed.begin(), freed.end());
        EXPECT_EQ(freed, (Journal{"freed.bottom", "freed.dropped", "freed.middle", "freed.top"})) << c.name;
    }
}

TEST_F(WaitsTest, ASpawnedTaskThatEndsLeavesNothingForTheEngineToFree) {
    // Finished, failed and stopped-at-once tasks free themselves; the engine's stop must not free them again.
    auto finishing = []() -> Task<> { FrameEnd end{"finishing"}; co_await engine::NextFrame(); };
    auto failing = []() -> Task<> {
        FrameEnd end{"failing"};
        co_await engine::NextFrame();
        throw std::runtime_error("broken step");
    };
    engine::ScopedLogCapture capture;
    engine::Spawn(finishing());
    engine::Spawn(failing());
    engine::Spawn(Mark("at once"));
    // The third task finished inside Spawn without suspending, so it is not counted.
    EXPECT_EQ(engine.Scheduler().DetachedCount(), 2u);
    host.RunFrames(2);
    EXPECT_EQ(engine.Scheduler().DetachedCount(), 0u);
    Journal freed;
    // Keeps the entries that begin with the prefix; the journal also holds the owner's callbacks
    // and the mark of the third task.
    for (auto& e : CurrentJournal())
        if (e.rfind("freed.", 0) == 0) freed.push_back(e);
    EXPECT_EQ(freed, (Journal{"freed.finishing", "freed.failing"}));
}

TEST(FixedStepTest, ZeroOneOrSeveralStepsPerFrame) {
    struct Case {
        double frame;
        std::vector<int> stepsPerFrame;
    };
    // With a step of 0.02 s, time left over carries into the next frame. A 0.05 s frame runs 2
    // steps and leaves 0.01; the next has 0.06 and runs 3. Frames of 0.01 need two to fill one
    // step.
    const Case cases[] = {
        {0.01, {0, 1, 0, 1, 0, 1}},
        {0.02, {1, 1, 1}},
        {0.05, {2, 3, 2, 3}},
    };
    for (const Case& c : cases) {
        CurrentJournal().clear();
        engine::HeadlessHost host(TestConfig(), c.frame);
        auto& b = host.GetEngine().Scenes().CreateObject("B").AddComponent<RecordingBehaviour>();
        (void)b;
        std::vector<int> got;
        for (std::size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
            // Cleared before each frame, so the count covers that frame alone.
            CurrentJournal().clear();
            host.Step();
            got.push_back(static_cast<int>(Filter(CurrentJournal(), {"FixedUpdate"}).size()));
        }
        EXPECT_EQ(got, c.stepsPerFrame) << "frame " << c.frame;
    }
}

TEST(FixedStepTest, ClocksReportThePhysicsStepInsideIt) {
    engine::HeadlessHost host(TestConfig(), 0.05);
    struct Probe : engine::Behaviour {
        std::vector<float> fixedDeltas, frameDeltas, fixedTimes;
        void FixedUpdate() override {
            fixedDeltas.push_back(GetEngine().GetTime().DeltaTime());
            fixedTimes.push_back(GetEngine().GetTime().GameTime());
        }
        void Update() override { frameDeltas.push_back(GetEngine().GetTime().DeltaTime()); }
    };
    auto& probe = host.GetEngine().Scenes().CreateObject("P").AddComponent<Probe>();
    host.RunFrames(2);
    // Two frames of 0.05 s make 0.1 s, which is five steps. Fatal because the checks below index
    // into the lists.
    ASSERT_EQ(probe.fixedDeltas.size(), 5u);
    for (float d : probe.fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
    EXPECT_FLOAT_EQ(probe.frameDeltas.front(), 0.05f);
    // The third step is the first one of the second frame. Its clock reads 3 x 0.02 = 0.06, the
    // time of the step, not the 0.1 at which that frame ends.
    EXPECT_NEAR(probe.fixedTimes[2], 0.06f, 1e-6f);
}

} // namespace
