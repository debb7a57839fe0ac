/*
 * Checks the path from a JSON array of timed actions to what the game sees. Parse turns the JSON
 * into a script or throws a DataError naming file, field and problem. The script is moved into a
 * player, and the host's before-frame hook calls Advance with the current time, so an action is
 * fed in ahead of the frame in which a behaviour's Update looks for it. Clicks go to a callback
 * given to the player, and keys that are no game input go to the observer's listener. The tests at
 * the end write an event file, one JSON object a line, and check that lines are on disk at once
 * and that a failed write is reported.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EngineTestSupport.h"
#include "engine/automation/ApplicationObserver.h"
#include "engine/automation/EventLog.h"
#include "engine/automation/InputScript.h"
#include "engine/data/DataError.h"
#include "engine/log/Log.h"

using engine::InputScript;
using nlohmann::json;

namespace {

// Each row must fail with a DataError. File and path are compared exactly, while the problem is
// matched as a fragment, so the wording around it may change.
TEST(InputScriptTest, MalformedActionsNameTheActionAndTheField) {
    struct Case {
        const char* script;
        // JSON pointer to the bad field, with array positions counted from zero; empty when the
        // document as a whole is at fault.
        const char* path;
        const char* problem;
    };
    // The coordinate rows cover two kinds of too large: 1e39 and -1e300 do not fit a float at all,
    // while 3e38 does fit and has to be caught by the pixel limit. In a pair the pointer goes down
    // to the component, so the y of "from" is /0/from/1.
    const Case cases[] = {
        {R"({"at": 1})", "", "an input script is a JSON array of actions"},
        {R"([{"action": "quit"}])", "/0/at", "missing"},
        {R"([{"at": 0, "action": "dance"}])", "/0/action", "'dance' is not one of click, pointer"},
        {R"([{"at": 0, "action": "quit"}, {"at": 1, "action": "click"}])", "/1/target", "missing"},
        {R"([{"at": 0, "action": "pointer", "phase": "hover", "x": 1, "y": 2}])", "/0/phase", "'hover' is not one of"},
        {R"([{"at": 0, "action": "swipe", "from": [0], "to": [1, 1], "duration": 1}])", "/0/from", "expected [x, y]"},
        {R"([{"at": -1, "action": "quit"}])", "/0/at", "must not be negative"},
        {R"([{"at": 0, "action": "pointer", "phase": "down", "x": 1e39, "y": 2}])", "/0/x",
         "1e+39 is not a screen coordinate (at most 1000000 pixels either way)"},
        {R"([{"at": 0, "action": "swipe", "from": [0, -1e300], "to": [1, 1], "duration": 1}])", "/0/from/1",
         "is not a screen coordinate"},
        {R"([{"at": 0, "action": "swipe", "from": [0, 0], "to": [3e38, 1], "duration": 1}])", "/0/to/0",
         "is not a screen coordinate"},
        {R"([{"at": 0, "action": "click", "target": "A", "wait": 61}])", "/0/wait", "61 is not between 0 and 60 seconds"},
        {R"([{"at": 0, "action": "click", "target": "A", "wait": "soon"}])", "/0/wait", "expected a number"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(json::parse(c.script), "run.json");
            // Records a failure without leaving the loop, so one row that is wrongly accepted does
            // not hide the rows after it.
            ADD_FAILURE() << c.script;
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.File(), "run.json");
            EXPECT_EQ(e.JsonPath(), c.path) << c.script;
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        }
    }
}

// Ten fingers: an eleventh swipe under way at once is refused, naming it; swipes one after another are not.
TEST(InputScriptTest, MoreSwipesAtOnceThanFingersAreRefused) {
    // Overlapping swipes start 0.5 s apart and last 50 s, so when the eleventh starts at 5.0 the
    // first still runs until 50. Sequential ones start 1 s apart and last 0.5 s, so each is over
    // before the next begins.
    json overlapping = json::array(), sequential = json::array();
    for (int i = 0; i < 11; ++i) {
        // The brace list becomes a JSON object because each inner pair starts with a string; {0,
        // 0} holds numbers and so becomes an array.
        overlapping.push_back({{"at", i * 0.5}, {"action", "swipe"}, {"from", {0, 0}}, {"to", {100, 0}}, {"duration", 50}});
        sequential.push_back({{"at", i * 1.0}, {"action", "swipe"}, {"from", {0, 0}}, {"to", {100, 0}}, {"duration", 0.5}});
    }
    try {
        InputScript::Parse(overlapping, "swipes.json");
        ADD_FAILURE() << "eleven overlapping swipes were accepted";
    } catch (const engine::DataError& e) {
        // Index 10 is the eleventh swipe, the one that exceeds the limit, not the first of the
        // overlapping group.
        EXPECT_EQ(e.JsonPath(), "/10/at");
        EXPECT_NE(e.Problem().find("more than 10 swipes at once"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(InputScript::Parse(sequential, "swipes.json"));
}

// A script that is not an ordinary file is refused before it is read whole (/dev/zero never ends).
TEST(InputScriptTest, AScriptThatIsADeviceIsRefused) {
    try {
        InputScript::Load("/dev/zero");
        ADD_FAILURE() << "/dev/zero was read";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.Problem(), "not a regular file");
    }
}

// Notes the input edges seen in Update as text, with x cut to a whole number. Within one frame the
// order is down, up, back, whatever order the script gave them, so tests that compare the list
// should keep these in separate frames.
struct PointerProbe final : engine::Behaviour {
    std::vector<std::string> seen;
    int pauses = 0;
    void Update() override {
        auto& in = GetEngine().GetInput();
        if (in.PointerWentDown()) seen.push_back("down@" + std::to_string(static_cast<int>(in.PointerPosition().x)));
        if (in.PointerWentUp()) seen.push_back("up@" + std::to_string(static_cast<int>(in.PointerPosition().x)));
        if (in.KeyWentDown(engine::Key::Back)) seen.push_back("back");
    }
    // Counts pauses alone; a resume adds nothing.
    void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 0; }
};

// The quit stands first in the array but is due last, so the test also shows that actions are
// played by time and not by position. Several share 0.4, which puts a game key, a developer key
// and an application event into the same step.
TEST(InputScriptTest, PlaysActionsAtTheirTimes) {
    engine::HeadlessHost host(enginetest::TestConfig(), 0.1);
    auto& engine = host.GetEngine();
    auto& probe = engine.Scenes().CreateObject("Probe").AddComponent<PointerProbe>();
    std::vector<std::string> clicks;
    auto script = InputScript::Parse(json::parse(R"([
        {"at": 0.55, "action": "quit"},
        {"at": 0.0, "action": "swipe", "from": [100, 100], "to": [300, 100], "duration": 0.2},
        {"at": 0.3, "action": "click", "target": "StartButton"},
        {"at": 0.3, "action": "click", "target": "Nowhere"},
        {"at": 0.4, "action": "key", "key": "back"},
        {"at": 0.4, "action": "key", "key": "F5"},
        {"at": 0.4, "action": "app", "event": "pause"}
    ])"), "run.json");
    std::vector<std::string> developerKeys;
    // The listener and the click callback below write into locals by reference, so those vectors
    // must outlive the run.
    engine.GetModule<engine::ApplicationObserver>().SetKeyListener(
        [&](std::string_view key) { developerKeys.emplace_back(key); });
    // The callback returns whether the target could be clicked; false for 'Nowhere' is what leads
    // to the logged error. It is told of each target either way, which is why both names end up in
    // clicks.
    engine::InputScriptPlayer player(engine, std::move(script),
                                     {[&](const std::string& t) {
                                          clicks.push_back(t);
                                          return t == "StartButton";
                                      },
                                      {}});
    host.SetBeforeFrame([&](double now) { player.Advance(now); });
    engine::ScopedLogCapture log;
    // Two seconds is an upper bound: the scripted quit ends the run much sooner.
    host.RunFor(2.0);
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"down@100", "up@300", "back"})); // F5 is no game input
    EXPECT_EQ(developerKeys, (std::vector<std::string>{"F5"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"StartButton", "Nowhere"}));
    // The 3 is the position in the array as written. Sorted by time this click would be at index
    // 2, so the message must keep the original index for the writer of the script to find it.
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "run.json: /3/target: no visible, interactable target named 'Nowhere'"));
    EXPECT_EQ(probe.pauses, 1);
    EXPECT_TRUE(engine.QuitRequested());
    // Frames begin at 0.0, 0.1 and so on; a quit due at 0.55 is not yet due at 0.5 and is played
    // at 0.6. That frame still completes and moves the clock to 0.7. The tolerance absorbs the
    // rounding of repeated 0.1 steps.
    EXPECT_NEAR(host.Now(), 0.7, 1e-9); // the frame that began at 0.6 ran the quit and was the last
}

// A click that may wait holds the script until its target is there (the actions after it keep their
// order and come right after it); a target that never comes is the usual error once the wait is over.
TEST(InputScriptTest, AClickThatMayWaitHoldsTheScriptUntilItsTargetIsThere) {
    // The click on 'Late' is due at 0.1 and may wait until 1.1. The click on 'Never' gives up
    // around 1.1 (0.8 + 0.3), which leaves the quit at 1.5 on time.
    engine::HeadlessHost host(enginetest::TestConfig(), 0.1);
    auto& engine = host.GetEngine();
    auto& probe = engine.Scenes().CreateObject("Probe").AddComponent<PointerProbe>();
    auto script = InputScript::Parse(json::parse(R"([
        {"at": 0.1, "action": "click", "target": "Late", "wait": 1.0},
        {"at": 0.2, "action": "key", "key": "back"},
        {"at": 0.8, "action": "click", "target": "Never", "wait": 0.3},
        {"at": 1.5, "action": "quit"}
    ])"), "run.json");
    std::vector<std::string> clicked;
    std::vector<double> backAt;
    engine::InputScriptPlayer player(engine, std::move(script),
                                     {[&](const std::string& t) {
                                          // Stands in for a button that appears after 0.45 s. The
                                          // player asks again on later frames, so returning false
                                          // here is no error as long as the wait lasts.
                                          if (t == "Late" && host.Now() < 0.45) return false;
                                          if (t == "Never") return false;
                                          clicked.push_back(t);
                                          return true;
                                      },
                                      {}});
    host.SetBeforeFrame([&](double now) {
        player.Advance(now);
        // The hook runs before the frame, so a key seen in Update shows up here when the next
        // frame starts. Had the key not been held back it would be noted at about 0.3, well under
        // the 0.45 checked below. The empty check keeps the first time alone.
        if (!probe.seen.empty() && backAt.empty()) backAt.push_back(now);
    });
    engine::ScopedLogCapture log;
    host.RunFor(2.0);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Late"}));
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"back"}));
    ASSERT_EQ(backAt.size(), 1u);
    EXPECT_GT(backAt[0], 0.45) << "the key waited for the click before it";
    // One error in all: the refused tries for 'Late', and the repeated ones for 'Never' before its
    // wait ran out, must stay silent.
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "run.json: /2/target: no visible, interactable target named 'Never'"));
    EXPECT_TRUE(engine.QuitRequested());
}

// The file holds both what is written explicitly and what goes through the engine's log, in the
// order they happened.
TEST(EventLogTest, EveryLineIsCompleteAsSoonAsItIsWritten) {
    auto file = std::filesystem::temp_directory_path() / "velmora-eventlog-test.jsonl";
    engine::HeadlessHost host(enginetest::TestConfig());
    {
        // The inner block ends the log and the reader before the file is removed.
        engine::EventLog log(host.GetEngine(), file);
        // One step first, so that the frame number written with the line is 1.
        host.Step();
        log.Write("GameState", {{"current", "MainMenu"}, {"previous", "None"}});
        engine::Log::Warning("careful");
        // Read while the log is still open: nothing may wait in a buffer.
        std::ifstream in(file);
        std::string first, second;
        std::getline(in, first);
        std::getline(in, second);
        auto a = json::parse(first);
        EXPECT_EQ(a["event"], "GameState");
        // The fields given to Write sit at the top level beside "event" and "frame", not in an
        // object of their own.
        EXPECT_EQ(a["current"], "MainMenu");
        EXPECT_EQ(a["frame"], 1);
        auto b = json::parse(second);
        EXPECT_EQ(b["event"], "Log");
        EXPECT_EQ(b["level"], "Warning");
        EXPECT_EQ(b["message"], "careful");
    }
    std::filesystem::remove(file);
}

// A device that is always full (as a full disk is): the first line that cannot be written is said once
// as an error, not cut off in silence.
TEST(EventLogTest, ALineThatCannotBeWrittenIsAnErrorSaidOnce) {
    engine::HeadlessHost host(enginetest::TestConfig());
    // Installed before the event log, so that an error raised as early as its opening would be
    // counted too.
    engine::ScopedLogCapture capture;
    engine::EventLog log(host.GetEngine(), "/dev/full");
    // All three writes fail, yet the count below must be one: the log has to remember that it has
    // already complained.
    for (int i = 0; i < 3; ++i) log.Write("GameState", {{"current", "MainMenu"}});
    EXPECT_EQ(capture.Sink().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error,
                                        "The event file /dev/full could not be written (No space left on device)"));
}

} // namespace
