// The developer commands over the booted game: each line typed into the console changes the game
// through its services, exactly as the command says, and a refused line changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/console/DevConsole.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/boot/GameApplication.h"
#include "game/gameplay/takeover/PushedCause.h"
#include "game/devtools/RuntimeConfigEditor.h"
#include "game/gameplay/movement/MovementConfig.h"
#include "game/guidance/tutorial/TutorialService.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/SkinService.h"
#include "game/meta/skins/SkinsConfig.h"
#include "game/shared/storage/IStorageService.h"
#include "game/shared/storage/SaveKeys.h"

namespace {

using Velmora::ResourceType;

// The folder is named after the process and emptied on each call, so every game booted here begins
// without stored coins, skins or cohort. The flag decides whether the console accepts commands,
// and the last test turns it off.
engine::EngineConfig Config(bool developerMode) {
    engine::EngineConfig c;
    c.dataRoot = VELMORA_DATA_DIR;
    c.dataFolder = std::filesystem::temp_directory_path() / ("velmora-dev-commands-" + std::to_string(::getpid()));
    std::filesystem::remove_all(c.dataFolder);
    std::filesystem::create_directories(c.dataFolder);
    c.developerMode = developerMode;
    return c;
}

// Owns one running game from boot to teardown. The entity contexts are shared by the whole
// process, so they are emptied at both ends, and only one of these should be alive at a time.
class BootedGame {
public:
    explicit BootedGame(bool developerMode) : _host(std::make_unique<engine::HeadlessHost>(Config(developerMode))) {
        contexts.Reset();
        Velmora::StartApplication(engine());
        // Two simulated seconds let the boot load the Core scene, which Resolve depends on, and
        // reach the main menu.
        _host->RunFor(2.0);
    }
    ~BootedGame() {
        // The host goes first, so its scenes are torn down while the contexts still hold their
        // entities; the reset afterwards leaves them empty for the next test.
        _host.reset();
        contexts.Reset();
    }

    engine::Engine& engine() { return _host->GetEngine(); }
    engine::HeadlessHost& host() { return *_host; }
    engine::DevConsole& console() { return engine().GetModule<engine::DevConsole>(); }
    // Looks up the Core scene and its container on each call, because a restart replaces both. A
    // reference kept from before a restart would belong to the old container.
    template <typename T> T& Resolve() {
        engine::Scene* core = engine().Scenes().GetSceneByName("Core");
        return engine::di::SceneContext::Of(*core)->GetContainer()->Resolve<T>();
    }
    int Amount(ResourceType type) { return Resolve<Velmora::ResourceService>().GetAmount(type); }
    std::string Worn() { return Resolve<Velmora::SkinService>().GetCurrent().Name(); }

    Velmora::Contexts& contexts = Velmora::Contexts::sharedInstance();

private:
    std::unique_ptr<engine::HeadlessHost> _host;
};

class DeveloperCommandsTest : public ::testing::Test {
protected:
    DeveloperCommandsTest() { Velmora::RegisterGameTypesOnce(); }

    // Runs a line that must succeed.
    void Run(const std::string& line) {
        engine::DevConsole::Result result = game.console().Run(line);
        EXPECT_TRUE(result.ok) << line << ": " << result.message;
    }

    // Declared before the game, so it captures the boot as well and is destroyed after the game's
    // teardown.
    engine::ScopedLogCapture log;
    BootedGame game{true};
};

TEST_F(DeveloperCommandsTest, ResourceCommandsAddToTheBankWithinItsRange) {
    const int coins = game.Amount(ResourceType::Coin);
    Run("AddCoins 250");
    Run("AddGems 3");
    // Run expects success, so a negative amount is a valid command; the bank starts at 0 and stays
    // there instead of going to -1.
    Run("AddKeys -1");
    EXPECT_EQ(game.Amount(ResourceType::Coin), coins + 250);
    EXPECT_EQ(game.Amount(ResourceType::Gem), 3);
    EXPECT_EQ(game.Amount(ResourceType::Key), 0) << "a bank never goes below 0";
    // Text that isn't a number is refused when the line is parsed, before the bank is touched.
    EXPECT_FALSE(game.console().Run("AddCoins lots").ok);
    EXPECT_EQ(game.Amount(ResourceType::Coin), coins + 250);
    // The bank already holds coins, so adding the largest int would overflow; the sum stops at
    // 2147483647, and one more coin leaves it there.
    Run("AddCoins 2147483647");
    Run("AddCoins 1");
    EXPECT_EQ(game.Amount(ResourceType::Coin), 2147483647) << "nor wraps past the top";
}

TEST_F(DeveloperCommandsTest, SkinCommandsOwnAndWearByName) {
    auto& skins = game.Resolve<Velmora::SkinService>();
    const auto& config = game.Resolve<Velmora::SkinsConfig>();
    EXPECT_EQ(game.console().Completions("ChangeSkin Cr"), std::vector<std::string>{"ChangeSkin Crimson"});

    Run("UnlocSkin Frost");
    // Unlocking also puts the skin on, which is why Frost is worn without a ChangeSkin.
    EXPECT_TRUE(skins.IsUnlocked(*skins.GetSkinByName("Frost")));
    EXPECT_EQ(game.Worn(), "Frost");
    // Run requires an ok result, so an unknown skin name counts as a command that ran and did
    // nothing, unlike an argument that can't be parsed.
    Run("ChangeSkin Nobody"); // an unknown name changes nothing
    Run("UnlocSkin Nobody");
    EXPECT_EQ(game.Worn(), "Frost");

    Run("UnlockAllSkins");
    for (const auto& skin : config.skins) EXPECT_TRUE(skins.IsUnlocked(*skin)) << skin->Name();
    // After unlocking everything, the last skin in the config's list is the one worn.
    EXPECT_EQ(game.Worn(), config.skins.back()->Name());
    Run("ChangeSkin Lime");
    EXPECT_EQ(game.Worn(), "Lime");
}

TEST_F(DeveloperCommandsTest, LoadStageLoadsThatLevelAndAZoneOutOfRangeIsRefused) {
    Run("LoadStage 1 2");
    // The command only starts the load; the contexts are read after simulated time in which it can
    // finish.
    game.host().RunFor(1.5);
    ASSERT_TRUE(game.contexts.meta.hasCurrentZone() && game.contexts.meta.hasCurrentLevel());
    EXPECT_EQ(game.contexts.meta.currentZone()->number, 1);
    EXPECT_EQ(game.contexts.meta.currentLevel()->number, 2);
    // The stage is stored as well as loaded, under the keys that keep the player's progress.
    EXPECT_EQ(game.Resolve<Velmora::IStorageService>().GetInt(Velmora::SaveKeys::zone), 1);
    EXPECT_EQ(game.Resolve<Velmora::IStorageService>().GetInt(Velmora::SaveKeys::level), 2);

    // The limits belong to the range, so 0 is the lowest zone accepted and -1 falls just outside.
    engine::DevConsole::Result refused = game.console().Run("LoadStage -1 0");
    EXPECT_EQ(refused.message, "LoadStage failed: zoneNumber -1 is outside 0..1000000");
    // Time passes before the second look, so a load that had started in spite of the refusal would
    // show up as a changed zone.
    game.host().RunFor(1.0);
    EXPECT_EQ(game.contexts.meta.currentZone()->number, 1);

    engine::DevConsole::Result completed = game.console().Run("GetNumberOfCompletedLevels");
    ASSERT_TRUE(completed.ok);
    // The message is the bare number, which is what lets stoi read it.
    EXPECT_GT(std::stoi(completed.message), 0); // zone 1 comes after every level of zone 0
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Log, completed.message));
}

TEST_F(DeveloperCommandsTest, ResetGameDeletesEveryStoredKey) {
    auto& storage = game.Resolve<Velmora::IStorageService>();
    // The two commands store keys of different kinds, a resource amount and the cohort, to show
    // that the reset isn't limited to one of them.
    Run("AddCoins 5");
    Run("PickABTestGroup B");
    ASSERT_TRUE(storage.HasKey(Velmora::SaveKeys::ResourceKey("Coin")));
    Run("ResetGame");
    EXPECT_FALSE(storage.HasKey(Velmora::SaveKeys::ResourceKey("Coin")));
    EXPECT_FALSE(storage.HasKey(Velmora::SaveKeys::debugCohort));
}

TEST_F(DeveloperCommandsTest, ABTestCommandsStoreShowAndClearTheCohort) {
    auto& storage = game.Resolve<Velmora::IStorageService>();
    Run("PickABTestGroup B");
    EXPECT_TRUE(log.Sink().Entries().back().message == "B");
    // Picking the group has already logged "B", so without this the check below would pass on the
    // old entry even if ShowABTestGroup printed nothing.
    log.Sink().Clear();
    Run("ShowABTestGroup");
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Log, "B"));
    Run("ClearABTestGroup");
    EXPECT_FALSE(storage.HasKey(Velmora::SaveKeys::debugCohort));
}

TEST_F(DeveloperCommandsTest, TutorialCommandsStoreTheStepDoneOrNotDone) {
    auto& tutorials = game.Resolve<Velmora::TutorialService>();
    Run("CompleteTutorial SwipeToAttack");
    EXPECT_TRUE(tutorials.IsCompleted(Velmora::TutorialStep::SwipeToAttack));
    // The step is written in lower case on purpose: names are matched without regard to case.
    Run("ResetTutorial swipetoattack");
    EXPECT_FALSE(tutorials.IsCompleted(Velmora::TutorialStep::SwipeToAttack));
    // A name that matches no step is refused with the full list of accepted ones, so a new step
    // changes this text.
    EXPECT_EQ(game.console().Run("CompleteTutorial Juggling").message,
              "CompleteTutorial: step: expected one of DragToMove, SwipeToShoot, BallCapture, SwipeToAttack, got 'Juggling'");
}

// The menu's level stands behind it: its opponent can be knocked down, once until he is up again.
TEST_F(DeveloperCommandsTest, KnockDownThrowsTheNamedCharacterIntoARagdollOnce) {
    EXPECT_EQ(game.console().Run("KnockDown Referee").message, "who must be Player or Enemy, not 'Referee'");
    EXPECT_EQ(game.console().Run("KnockDown Enemy").message, "Enemy knocked down");
    auto& contexts = game.Resolve<Velmora::Contexts>();
    // Counts the enemies that carry the pushed component with the knockout cause. Presence is
    // tested before the component is read, since an enemy still standing may have none.
    int pushed = 0;
    for (Velmora::GameEntity* enemy : contexts.game.GetGroup(Velmora::GameMatcher::Enemy()))
        pushed += enemy->hasPushed() && enemy->pushed()->pushedCause == Velmora::PushedCause::KnockoutBall ? 1 : 0;
    EXPECT_EQ(pushed, 1);
    // No time has passed since the first knock-down, so the enemy is still on the ground and the
    // command must refuse.
    EXPECT_EQ(game.console().Run("KnockDown Enemy").message, "Enemy is down already");
}

TEST_F(DeveloperCommandsTest, ShowGameStateAndHelpCoverEveryCommand) {
    EXPECT_EQ(game.console().Run("ShowGameState").message, "state MainMenu, zone 0, level 0");
    std::set<std::string> names;
    // Collected into a set, so the order in which the commands are registered doesn't matter, but
    // a command added, removed or renamed fails the comparison until this list is changed too.
    for (const engine::ConsoleCommand* command : game.console().Commands()) names.insert(command->name);
    EXPECT_EQ(names, (std::set<std::string>{"AddCoins", "AddGems", "AddKeys", "ChangeSkin", "ClearABTestGroup",
                                            "CompleteTutorial", "GetNumberOfCompletedLevels", "help", "KnockDown", "LoadStage",
                                            "PickABTestGroup", "ResetGame", "ResetTutorial", "RestartGame",
                                            "ShowABTestGroup", "ShowConfigEditor", "ShowGameState", "StateHash",
                                            "UnlockAllSkins", "UnlocSkin"}));
    engine::DevConsole::Result help = game.console().Run("help");
    EXPECT_NE(help.message.find("LoadStage zoneNumber:int levelNumber:int - "), std::string::npos);
    EXPECT_NE(help.message.find("PickABTestGroup group:text - "), std::string::npos);
}

TEST_F(DeveloperCommandsTest, StateHashTellsAChangedWorldFromAnUnchangedOne) {
    // No simulated time passes in this test, so the world changes only through AddCoins, and the
    // repeated command must give the same text.
    const std::string before = game.console().Run("StateHash").message;
    // The length is checked first: the prefix followed by exactly 16 characters.
    ASSERT_EQ(before.size(), std::string("State hash: ").size() + 16);
    EXPECT_EQ(before.rfind("State hash: ", 0), 0u);
    EXPECT_EQ(game.console().Run("StateHash").message, before);
    Run("AddCoins 5");
    EXPECT_NE(game.console().Run("StateHash").message, before);
}

// A load or a restart asked for again while one runs is refused at once by the console, instead of
// two loads of the same scene failing later as unhandled errors.
TEST_F(DeveloperCommandsTest, ASecondLoadOrRestartWhileOneRunsIsRefused) {
    struct Case {
        const char* line;
        const char* refusal;
    };
    const Case cases[] = {
        {"LoadStage 0 1", "LoadStage failed: a level is still loading; try again when it is in"},
        {"RestartGame", "RestartGame failed: a restart is already under way"},
    };
    // Both cases run in the same game, so the restart begins from the state that the finished
    // level load left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Run(c.line);
        // No frame runs between the lines, so the first operation can't have finished; each of the
        // four repeats must get the same refusal and not queue another.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(game.console().Run(c.line).message, c.refusal);
        // Long enough for the load or the restart to end, so an error that surfaces late would be
        // in the log by the next check.
        game.host().RunFor(2.5);
        EXPECT_FALSE(log.Sink().Contains("Unhandled error in an asynchronous operation"));
        EXPECT_TRUE(game.console().Run("AddKeys 1").ok) << "the game goes on";
    }
}

TEST_F(DeveloperCommandsTest, CommandsStillWorkAfterARestart) {
    Run("RestartGame");
    game.host().RunFor(2.5);
    // Must reach the new game's services: Amount finds the container of the reloaded Core scene,
    // and 2 is the full amount because no keys were stored before.
    Run("AddKeys 2");
    EXPECT_EQ(game.Amount(ResourceType::Key), 2);
    // The holders made again by the new containers replaced the old ones quietly.
    EXPECT_FALSE(log.Sink().Contains("Console:"));
}

// Types into the editor's playerSpeed field, as the overlay would.
class TypingUi final : public engine::IDevUi {
public:
    // Each label is recorded, pressed or not, so a test can see which buttons were offered. A
    // disabled button never counts as pressed, even when its label matches.
    bool Button(std::string_view label, bool enabled) override {
        buttons.emplace_back(label);
        return enabled && label == press;
    }
    void Label(std::string_view) override {}
    void Label(std::string_view, float) override {}
    // Returning true reports an edit to the caller. Fields with another id keep their text and
    // return false, so one drawing changes at most the field that was named.
    bool TextField(std::string_view id, std::string& text) override {
        if (id != field) return false;
        text = typed;
        return true;
    }
    void BeginRow() override {}
    void EndRow() override {}
    void BeginGroup(std::string_view) override {}
    void EndGroup() override {}
    std::vector<std::string> buttons;
    // An empty press or field matches no button label or field id that has text, which is how the
    // test switches one of the two off between drawings.
    std::string press, field, typed;
};

TEST_F(DeveloperCommandsTest, TheConfigEditorEditsTheMovementConfigThePlayerMovesBy) {
    Run("ShowConfigEditor");
    engine::SceneObject* tools = game.engine().Scenes().Find("DeveloperTools");
    ASSERT_NE(tools, nullptr);
    auto& editor = *tools->GetComponent<Velmora::RuntimeConfigEditor>();
    EXPECT_TRUE(editor.IsDisplaying());
    // Opening the editor stops the game's clock; closing it at the end must set the scale back to
    // 1.
    EXPECT_EQ(game.engine().GetTime().TimeScale(), 0);
    TypingUi ui;
    // The first drawing picks the config to edit; it also records the other configs on offer,
    // which is how BallConfig is found.
    ui.press = "MovementConfig";
    editor.Draw(ui);
    EXPECT_NE(std::find(ui.buttons.begin(), ui.buttons.end(), "BallConfig"), ui.buttons.end());
    // Cleared so that the next drawing types into the field without pressing the config's button
    // again.
    ui.press.clear();
    ui.field = "playerSpeed";
    ui.typed = "123";
    editor.Draw(ui);
    // The same object the movement system was injected with.
    EXPECT_FLOAT_EQ(game.Resolve<Velmora::MovementConfig>().playerSpeed, 123);
    // A negative speed is refused by the editor, so the value typed before it, 123, stays in
    // force.
    ui.typed = "-5";
    editor.Draw(ui);
    EXPECT_FLOAT_EQ(game.Resolve<Velmora::MovementConfig>().playerSpeed, 123);
    // Stops the typing, so the last drawing does nothing but press Close.
    ui.field.clear();
    ui.press = "Close";
    editor.Draw(ui);
    EXPECT_EQ(game.engine().GetTime().TimeScale(), 1);
}

TEST(DeveloperCommandsOff, WithoutDeveloperModeEveryLineIsRefusedAndChangesNothing) {
    Velmora::RegisterGameTypesOnce();
    engine::ScopedLogCapture log;
    BootedGame game{false};
    const int coins = game.Amount(ResourceType::Coin);
    // Drops what the boot logged, so the count of two below stands for the two refused lines, one
    // warning each.
    log.Sink().Clear();
    EXPECT_FALSE(game.console().Run("AddCoins 500").ok);
    EXPECT_FALSE(game.console().Run("UnlockAllSkins").ok);
    EXPECT_EQ(game.Amount(ResourceType::Coin), coins);
    // Still the skin a new game starts with, so UnlockAllSkins, which would have changed it, had
    // no effect.
    EXPECT_EQ(game.Worn(), "Classic");
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning,
                                    "Console: 'AddCoins 500' refused: developer tools are off (start with --dev)"));
}

} // namespace
