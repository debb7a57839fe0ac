// The engine knows only the observer interface: whoever installs one hears pause and focus before the
// behaviours do, and the automation module installs itself, so a recorder writes them into its replay.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "EngineTestSupport.h"
#include "engine/automation/ApplicationObserver.h"
#include "engine/automation/InputRecorder.h"

using namespace enginetest;

namespace {

class JournalObserver final : public engine::IApplicationObserver {
public:
    void OnApplicationEvent(std::string_view event) override { CurrentJournal().push_back("observer." + std::string(event)); }
};

class ApplicationObserverTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentJournal().clear();
        engine.Scenes().CreateObject("A").AddComponent<RecordingBehaviour>().label = "a";
        CurrentJournal().clear();
    }
    engine::HeadlessHost host{TestConfig(), 1.0 / 50.0};
    engine::Engine& engine = host.GetEngine();
};

TEST_F(ApplicationObserverTest, AnInstalledObserverHearsFirstAndARemovedOneNoMore) {
    JournalObserver observer;
    engine.RaiseApplicationPause(true); // none installed: the behaviours alone
    engine.SetApplicationObserver(&observer);
    engine.RaiseApplicationPause(false);
    engine.RaiseApplicationFocus(false);
    engine.RaiseApplicationFocus(true);
    engine.SetApplicationObserver(nullptr);
    engine.RaiseApplicationPause(true);
    EXPECT_EQ(CurrentJournal(), (Journal{"a.Pause", "observer.resume", "a.Resume", "observer.blur", "observer.focus",
                                         "a.Pause"}));
}

TEST_F(ApplicationObserverTest, TheAutomationModuleInstallsItselfSoTheRecorderKeepsThePause) {
    engine::InputRecorder recorder(engine);
    recorder.BeginFrame(0.5);
    recorder.EndFrameStart();
    engine.RaiseApplicationPause(true); // between frames: belongs to the next one
    recorder.BeginFrame(1.0);
    const nlohmann::json script = recorder.Script();
    bool recorded = false;
    for (const auto& action : script)
        if (action.value("action", "") == "app" && action.value("event", "") == "pause") recorded = true;
    EXPECT_TRUE(recorded) << script.dump();
    EXPECT_EQ(CurrentJournal(), (Journal{"a.Pause"}));
}

} // namespace
