// SIGTERM and SIGINT end a run like closing the game: the hosts stop before their next frame and raise
// application quit once, so the game can flush its store; a signal mid-run stops the run there.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "EngineTestSupport.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/RealtimeHost.h"
#include "engine/host/StopSignals.h"
#include "engine/scene/SceneManager.h"

namespace enginetest {
namespace {

struct StopCase {
    const char* name;
    int signal;
};

class StopSignalsTest : public ::testing::TestWithParam<StopCase> {
protected:
    void SetUp() override {
        RegisterTestTypes();
        CurrentJournal().clear();
        engine::InstallStopSignalHandlers();
    }
    // Leaves the process with the default actions again.
    void TearDown() override {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
    static long Quits() { return std::count(CurrentJournal().begin(), CurrentJournal().end(), "root.OnApplicationQuit"); }
};

TEST_P(StopSignalsTest, TheHeadlessHostStopsAtTheSignalAndRaisesQuitOnce) {
    engine::HeadlessHost host(TestConfig());
    host.GetEngine().Scenes().LoadNow("Basic");
    host.RunFrames(3);
    ASSERT_FALSE(engine::StopSignalRaised());

    std::raise(GetParam().signal);
    EXPECT_TRUE(engine::StopSignalRaised());
    EXPECT_EQ(engine::StopSignalNumber(), GetParam().signal);
    double before = host.Now();
    host.Run(-1); // no limit: only the signal ends it
    EXPECT_EQ(host.Now(), before) << "no frame runs after the signal";
    EXPECT_TRUE(host.GetEngine().QuitRequested());
    EXPECT_EQ(Quits(), 1);
}

TEST_P(StopSignalsTest, TheRealtimeHostStopsAtTheSignalAndRaisesQuitOnce) {
    engine::RealtimeHost host(TestConfig());
    host.GetEngine().Scenes().LoadNow("Basic");
    int frames = 0;
    host.SetBeforeFrame([&](double) {
        if (++frames == 2) std::raise(GetParam().signal);
    });
    host.Run(-1);
    EXPECT_EQ(frames, 2) << "the frame the signal arrived in ends the run";
    EXPECT_EQ(Quits(), 1);
}

TEST_P(StopSignalsTest, ReinstallingForgetsAnEarlierSignal) {
    std::raise(GetParam().signal);
    engine::InstallStopSignalHandlers();
    EXPECT_FALSE(engine::StopSignalRaised());
    engine::HeadlessHost host(TestConfig());
    host.RunFrames(2);
    EXPECT_FALSE(host.GetEngine().QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalsTest,
                         ::testing::Values(StopCase{"Term", SIGTERM}, StopCase{"Interrupt", SIGINT}),
                         [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
} // namespace enginetest
