/*
 * Covers three stages of the analytics path. The analytics system turns changes of game state into
 * start and finish calls, the Skyvault service turns such calls into named reports with an integer
 * level for the publisher SDK, and the hub passes calls on to a list of providers. Each stage is
 * tested alone, with a recorder in place of the next one, and the tests compare the whole recorded
 * list, so a missing, extra or reordered call fails too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/platform/PublisherSdk.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/analytics/EmptyAnalyticsProvider.h"
#include "game/flow/analytics/AnalyticsSystem.h"
#include "game/services/analytics/SkyvaultAnalyticsService.h"
#include "engine/di/Container.h"
#include "flow/FlowTestSupport.h"
#include "game/flow/levels/LevelService.h"

namespace Velmora {
namespace {

using Calls = std::vector<std::string>;

// Turns each call into a short text. Each finish overload gets wording of its own, so the list
// shows which one was called; scores are left out because the tests don't compare them.
class RecordingAnalytics final : public IAnalyticsService {
public:
    void OnGameStarted(std::string_view level) override { calls.push_back("started " + std::string(level)); }
    void OnGameFinished(float) override { calls.push_back("finished score"); }
    void OnGameFinished(std::string_view level, float) override { calls.push_back("finished " + std::string(level)); }
    void OnGameFinished(std::string_view level, bool won, float) override {
        calls.push_back(std::string(won ? "completed " : "failed ") + std::string(level));
    }
    void TrackCustomEvent(std::string_view) override {}
    Calls calls;
};

TEST(AnalyticsSystemTest, LevelStartsAndEndsAreReportedWithTheCompletedCount) {
    flowtest::FlowFixture f;
    auto zones = flowtest::MakeZones({3, 3}, 0, false);
    LevelService levels(*zones, f.contexts, f.states, f.engine.Scenes());
    RecordingAnalytics analytics;
    engine::di::Container container;
    container.Bind<Contexts>().FromInstance(f.contexts);
    container.Bind<IAnalyticsService>().FromInstance(analytics);
    container.Bind<LevelService>().FromInstance(levels);
    AnalyticsSystem systems(f.contexts);
    // Injection comes before Initialize, so the systems have their services when they start. The
    // container is given the test's own objects, which is how the calls reach the recorder.
    systems.IncjectSelfAndChildren(container);
    systems.Initialize();
    // Plays one state change: the result is in place before the state changes, and a single
    // Execute lets the systems react. A GameOver needs the result to tell a win from a loss.
    auto enter = [&](GameState state, GameResult result) {
        f.contexts.meta.ReplaceGameResult(result);
        f.contexts.meta.ReplaceGameState(state, GameState::None);
        systems.Execute();
    };
    // Four completed levels: zone 1 (after three), level 1.
    f.contexts.meta.ReplaceCurrentZone(1, nullptr);
    // Indexes start at zero, so level 1 of zone 1 means three levels of zone 0 plus one of zone 1
    // are done: 3 + 1 = 4.
    f.contexts.meta.ReplaceCurrentLevel(1, nullptr);
    ASSERT_EQ(levels.GetTotalCompletedLevels(), 4);
    enter(GameState::Gameplay, GameResult::None);
    enter(GameState::GameOver, GameResult::Failure);
    enter(GameState::Gameplay, GameResult::None);
    enter(GameState::GameOver, GameResult::Success);
    // The reported number is the count of completed levels, not the index 1. It stays 4 even after
    // the win because nothing in this test moves the current level on.
    EXPECT_EQ(analytics.calls, (Calls{"started 4", "failed 4", "started 4", "completed 4"}));
}

TEST(SkyvaultAnalyticsServiceTest, ReportsToTheSdkWithTheWrittenLogLines) {
    engine::HeadlessHost host;
    auto& sdk = host.GetEngine().GetModule<engine::PublisherSdk>();
    std::vector<std::pair<std::string, int>> reports;
    sdk.AddReportListener([&](std::string_view report, int level) { reports.emplace_back(report, level); });
    SkyvaultAnalyticsService service(sdk);
    engine::ScopedLogCapture log;
    service.OnGameStarted("7");
    service.OnGameFinished("7", false, 0);
    service.OnGameFinished("8", true, 0);
    service.OnGameStarted("9", "room");
    // This overload carries a score but no outcome, and is reported as completed.
    service.OnGameFinished("9", 1.0f);
    // With only a score given, the score takes the level's place in the report, cut down to an
    // integer: 10.7 becomes 10, not 11.
    service.OnGameFinished(10.7f);
    const std::vector<std::pair<std::string, int>> expected = {{"level_started", 7},   {"level_failed", 7},
                                                               {"level_completed", 8}, {"level_started", 9},
                                                               {"level_completed", 9}, {"level_completed", 10}};
    EXPECT_EQ(reports, expected);
    Calls fired;
    for (const auto& entry : log.Sink().Entries())
        if (entry.message.find("skyvault event fired!") != std::string::npos) fired.push_back(entry.message);
    // Six calls make six reports but only three of these log lines: one for the two starts and two
    // for the four finishes. The overloads don't all write it.
    EXPECT_EQ(fired, (Calls{"OnGameStarted skyvault event fired!", "OnGameFinished skyvault event fired!",
                            "OnGameFinished skyvault event fired!"}));
}

TEST(SkyvaultAnalyticsServiceTest, ALevelNumberThatIsNoIntegerIsRefused) {
    engine::HeadlessHost host;
    SkyvaultAnalyticsService service(host.GetEngine().GetModule<engine::PublisherSdk>());
    // The whole text must be a number. "4.5" and "12a" begin with digits that a lenient parser
    // would accept, yet they are refused like the empty text.
    for (const char* bad : {"", "x", "4.5", "12a"}) EXPECT_THROW(service.OnGameStarted(bad), std::invalid_argument) << bad;
    // Well formed but too large for a 32-bit int, whose maximum is 2147483647, so the exception is
    // of a different type and callers that catch only invalid_argument will miss it.
    EXPECT_THROW(service.OnGameStarted("99999999999"), std::out_of_range);
}

// Records the calls the service forwards that these tests look at; the rest do nothing.
class CountingProvider final : public EmptyAnalyticsProvider {
public:
    std::string Id() const override { return "counting"; }
    void SetGender(std::string_view g) override { calls.push_back("gender " + std::string(g)); }
    void SetBirthYear(int y) override { calls.push_back("year " + std::to_string(y)); }
    void LogEvent(std::string_view e) override { calls.push_back("event " + std::string(e)); }
    // Each value of the flag has its own word, so a flag passed on inverted would show in the
    // list.
    void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
    Calls calls;
};

TEST(AnalyticsHubTest, ForwardsToEveryProviderInOrderAndFiltersGenderAndBirthYear) {
    CountingProvider a, b;
    EmptyAnalyticsProvider empty;
    EXPECT_EQ(empty.Id(), "emptyProvider");
    // The provider that does nothing sits between the two recorders to show that forwarding goes
    // on past it. The hub is given pointers, so the providers are declared first and outlive it.
    AnalyticsService hub({&a, &empty, &b});
    hub.SetGender("");
    hub.SetBirthYear(1899);
    hub.SetBirthYear(1900);
    hub.SetGender("f");
    hub.LogEvent("start");
    hub.OnApplicationPause(true);
    hub.OnApplicationFocus(false);
    // Seven calls leave five entries: the empty gender and the year 1899 are dropped by the hub
    // before any provider sees them, while 1900 is the first year let through.
    const Calls expected = {"year 1900", "gender f", "event start", "pause", "blur"};
    EXPECT_EQ(a.calls, expected);
    EXPECT_EQ(b.calls, expected);
}

} // namespace
} // namespace Velmora
