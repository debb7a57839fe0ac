// The flow played as a player would, over the booted game and its real system trees: quick taps on
// start, the result targets and continue must give one load of the right level and no stray state.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/boot/GameApplication.h"
#include "game/flow/levels/ZoneConfig.h"
#include "game/flow/state/ContinueGameRequestButton.h"
#include "game/flow/state/GameResultButton.h"
#include "game/flow/state/GameStateButton.h"

namespace {

using Velmora::GameState;

engine::EngineConfig Config() {
    engine::EngineConfig c;
    c.dataRoot = VELMORA_DATA_DIR;
    c.dataFolder = std::filesystem::temp_directory_path() / ("velmora-flow-game-" + std::to_string(::getpid()));
    std::filesystem::remove_all(c.dataFolder);
    std::filesystem::create_directories(c.dataFolder);
    c.developerMode = true; // the win and lose targets exist
    return c;
}

class GameFlowTest : public ::testing::Test {
protected:
    GameFlowTest() {
        contexts.Reset();
        Velmora::StartApplication(engine);
        // Every state each physics step ends in, so a state that lasts one step is seen too.
        _recorder = engine.AddFrameCallback(engine::FramePhase::FixedStep, [this] {
            if (!contexts.meta.hasGameState()) return;
            GameState now = contexts.meta.gameState()->current;
            if (states.empty() || states.back() != now) states.push_back(now);
        });
        host.RunFor(2.0);
    }
    ~GameFlowTest() override {
        engine.RemoveFrameCallback(_recorder);
        _host.reset(); // the views let go of their Meta entities first
        contexts.Reset();
    }

    template <typename T> T& Find(const char* name) {
        engine::SceneObject* object = engine.Scenes().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (engine::Scene* scene : engine.Scenes().LoadedScenes()) names.push_back(scene->Name());
        return names;
    }
    void Start() { Find<Velmora::GameStateButton>("StartButton").Click(); }
    void Win() { Find<Velmora::GameResultButton>("WinTarget").OnTouchUp(); }
    void Continue() { Find<Velmora::ContinueGameRequestButton>("ContinueButton").Click(); }

    Velmora::Contexts& contexts = Velmora::Contexts::sharedInstance();
    std::unique_ptr<engine::HeadlessHost> _host = std::make_unique<engine::HeadlessHost>(Config());
    engine::HeadlessHost& host = *_host;
    engine::Engine& engine = host.GetEngine();
    std::vector<GameState> states;

private:
    int _recorder = 0;
};

// Two taps on continue, a frame or a few apart: one load, of the next level, once.
TEST_F(GameFlowTest, ASecondContinueTapStartsNoSecondLoad) {
    for (double gap : {0.02, 0.05, 0.3}) {
        SCOPED_TRACE(gap);
        const int level = contexts.meta.currentLevel()->number;
        const int zone = contexts.meta.currentZone()->number;
        const bool lastOfZone = level + 1 == static_cast<int>(contexts.meta.currentZone()->config->levels.size());
        Start();
        host.RunFor(1.5);
        Win();
        host.RunFor(0.1);
        Continue();
        host.RunFor(gap);
        Continue();
        host.RunFor(3.0);
        ASSERT_TRUE(contexts.meta.hasCurrentLevel()) << "the level loaded";
        EXPECT_EQ(contexts.meta.currentZone()->number, lastOfZone ? zone + 1 : zone);
        EXPECT_EQ(contexts.meta.currentLevel()->number, lastOfZone ? 0 : level + 1) << "the next level, none skipped";
        auto loaded = Loaded();
        EXPECT_EQ(std::count_if(loaded.begin(), loaded.end(),
                                [](const std::string& name) { return name.rfind("Level", 0) == 0; }),
                  1)
            << "one level scene";
        EXPECT_EQ(contexts.meta.gameState()->current, GameState::MainMenu);
    }
}

// The start button's switch to gameplay is due one second after the tap; a continue before then
// starts a load, during which that delayed call must not fire.
TEST_F(GameFlowTest, StartWinAndContinueInQuickSuccessionNeverEnterGameplayDuringTheLoad) {
    Start();
    host.RunFor(0.5);
    Win();
    host.RunFor(0.1);
    states.clear();
    Continue();
    host.RunFor(3.0);
    EXPECT_EQ(states, (std::vector<GameState>{GameState::GameOver, GameState::MainMenu}));
    ASSERT_TRUE(contexts.meta.hasCurrentLevel());
    EXPECT_EQ(contexts.meta.currentLevel()->number, 1);
}

} // namespace
