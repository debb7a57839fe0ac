/*
 * Checks how game state changes reach the systems that act on entering a state, and how a boot
 * arrives at its first state. The tests write states through the fixture's service and then run
 * the reactive systems by hand, so several writes can pile up before a system has its turn. The
 * boot test drives InitGameStateSystem through its whole life, from Init and Initialize to the
 * BootDone event and TearDown.
 */
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "ecsgen/Components.h"
#include "engine/log/Log.h"
#include "game/shared/loop/BootEvents.h"
#include "game/flow/state/EnterGameStateSystem.h"
#include "game/flow/state/InitGameStateSystem.h"
#include "game/flow/state/SaveGameOnGameOverSystem.h"
#include "game/shared/storage/SaveKeys.h"

using Velmora::GameState;

namespace {

// Keeps the previous state handed to each enter action, so the length of the list is also the
// number of times the action ran.
struct CountingEnter final : Velmora::EnterGameStateSystem {
    CountingEnter(Velmora::Contexts& c, GameState s) : EnterGameStateSystem(c, s) {}
    std::vector<GameState> previous;
    void OnEnter(GameState p) override { previous.push_back(p); }
};

TEST(GameStateTest, EveryWriteRecordsThePreviousStateEvenWhenUnchanged) {
    flowtest::FlowFixture f;
    EXPECT_EQ(f.states.CurrentState(), GameState::None);
    CountingEnter menu(f.contexts, GameState::MainMenu);
    f.states.SetState(GameState::MainMenu);
    f.states.SetState(GameState::MainMenu);
    EXPECT_EQ(f.contexts.meta.gameState()->previous, GameState::MainMenu);
    menu.Execute(); // the unique entity is gathered once
    EXPECT_EQ(menu.previous, (std::vector<GameState>{GameState::MainMenu}));
    f.states.SetState(GameState::MainMenu);
    menu.Execute();
    EXPECT_EQ(menu.previous.size(), 2u); // a write of the same value enters again
}

TEST(GameStateTest, AnEnterActionIsSkippedWhenTheStateMovedOnBeforeItsTurn) {
    flowtest::FlowFixture f;
    CountingEnter gameplay(f.contexts, GameState::Gameplay);
    Velmora::SaveGameOnGameOverSystem save(f.contexts);
    f.states.SetState(GameState::Gameplay);
    // Both writes come before either system runs. By then the state is GameOver, so the Gameplay
    // action is dropped, while the save system finds its state current and raises the save
    // request.
    f.states.SetState(GameState::GameOver);
    gameplay.Execute();
    save.Execute();
    EXPECT_TRUE(gameplay.previous.empty());
    EXPECT_TRUE(f.contexts.meta.flagSaveRequest());
}

// The stored starting state is not trusted: only the main menu is a state a boot may end in.
TEST(GameStateTest, BootStartsInNoneAndEntersTheMainMenuWhateverIsStored) {
    struct Case {
        int stored; // -1: nothing stored
        bool reported;
    };
    // A missing value and 1 pass silently; 3, 99 and -7 each give one warning. All five end in the
    // main menu.
    for (Case c : {Case{-1, false}, Case{1, false}, Case{3, true}, Case{99, true}, Case{-7, true}}) {
        SCOPED_TRACE(c.stored);
        flowtest::FlowFixture f;
        if (c.stored != -1) f.storage->SetInt(Velmora::SaveKeys::startingGameSate, c.stored);
        Velmora::InitGameStateSystem init(f.contexts);
        init.Init(*f.storage, f.states);
        init.Initialize();
        // Initialize() alone changes no state; the move to the main menu waits for BootDone.
        EXPECT_EQ(f.states.CurrentState(), GameState::None);
        engine::ScopedLogCapture log;
        Velmora::BootEvents::BootDone().Invoke();
        Velmora::BootEvents::BootDone().Invoke(); // reported once per key
        EXPECT_EQ(f.states.CurrentState(), GameState::MainMenu);
        EXPECT_EQ(log.Sink().Count(engine::LogLevel::Warning), c.reported ? 1u : 0u);
        EXPECT_EQ(log.Sink().Contains("vlm.startingGameState"), c.reported);
        // BootDone() is reached statically and outlives this round, so the system is torn down
        // before it and its fixture go out of scope.
        init.TearDown();
    }
}

} // namespace
