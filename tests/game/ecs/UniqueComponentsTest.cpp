/*
 * Checks components that a context holds at most once, reached through accessors on the context
 * itself. Setting one creates the entity that carries it, replacing keeps that entity, and
 * clearing or removing destroys it. Flags tolerate repeated calls, whereas a second set or remove
 * of a data component is an error with a fixed text.
 */
#include <gtest/gtest.h>

#include "ecs/EcsException.h"
#include "ecsgen/Contexts.h"

namespace Velmora {
namespace {

// The tests need these two values merely to differ, so that current and previous cannot be
// confused.
const GameState MainMenu = static_cast<GameState>(1);
const GameState Gameplay = static_cast<GameState>(3);

TEST(UniqueFlag, SettingTwiceLeavesOneEntityAndClearingDestroysIt) {
    Contexts contexts;
    MetaContext& meta = contexts.meta;
    meta.isPaused(true);
    meta.isPaused(true);
    EXPECT_EQ(1, meta.Count());
    MetaEntity* paused = meta.pausedEntity();
    ASSERT_NE(nullptr, paused);
    // A second component is put on the holder to show that clearing the flag destroys the entity
    // rather than just taking the flag off.
    paused->AddLevelProgress(0.5f);

    meta.isPaused(false);
    EXPECT_EQ(0, meta.Count()) << "the whole entity goes, with its other components";
    EXPECT_FALSE(paused->IsEnabled());
    EXPECT_FALSE(meta.isPaused());
    // Clearing a flag that nobody holds is a no-op.
    meta.isPaused(false);

    meta.flagSaveRequest(true);
    EXPECT_TRUE(meta.saveRequestEntity()->flagSaveRequest());
}

TEST(UniqueData, ReplaceCreatesTheEntityAndASecondSetIsTheDocumentedError) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    Contexts contexts;
    MetaContext& meta = contexts.meta;
    EXPECT_FALSE(meta.hasGameState());
    EXPECT_EQ(nullptr, meta.gameState());

    // No entity holds the component yet, so replacing creates one; the next replace must find and
    // reuse it.
    meta.ReplaceGameState(MainMenu, GameState{});
    ASSERT_TRUE(meta.hasGameState());
    MetaEntity* holder = meta.gameStateEntity();
    meta.ReplaceGameState(Gameplay, MainMenu);
    EXPECT_EQ(holder, meta.gameStateEntity()) << "replacing keeps the entity";
    EXPECT_EQ(Gameplay, meta.gameState()->current);
    EXPECT_EQ(MainMenu, meta.gameState()->previous);

    try {
        meta.SetGameState(MainMenu, Gameplay);
        FAIL() << "a second set must fail";
    } catch (const ecs::EcsException& error) {
        EXPECT_EQ("Could not set GameState!\nMeta already has an entity with Velmora.GameStateComponent!", error.Message());
        EXPECT_EQ("You should check if the context already has a gameStateEntity before setting it or use "
                  "context.ReplaceGameState().",
                  error.Hint());
    }
    // The failed set must not leave an extra entity behind.
    EXPECT_EQ(1, meta.Count());

    meta.RemoveGameState();
    EXPECT_EQ(0, meta.Count());
    EXPECT_THROW(meta.RemoveGameState(), ecs::EcsException);
}

TEST(UniqueData, ErrorTextNamesComponentContextAndAccessor) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    Contexts contexts;
    contexts.input.SetSwipe({1, 0});
    try {
        contexts.input.SetSwipe({0, 1});
        FAIL();
    } catch (const ecs::EcsException& error) {
        EXPECT_EQ("Could not set Swipe!\nInput already has an entity with Velmora.SwipeComponent!", error.Message());
        EXPECT_EQ("You should check if the context already has a swipeEntity before setting it or use "
                  "context.ReplaceSwipe().",
                  error.Hint());
    }
    // Even false counts as set: the value is data, and the entity's existence is what makes the
    // second call fail.
    contexts.game.SetBasketObject(false);
    EXPECT_THROW(contexts.game.SetBasketObject(true), ecs::EcsException);
}

TEST(UniqueData, MoreThanOneHolderIsAnErrorOfTheGroup) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    Contexts contexts;
    // Adding on the entities themselves bypasses the context's check, so both adds succeed. The
    // conflict surfaces when the single holder is requested.
    contexts.meta.CreateEntity()->AddLevelProgress(0);
    contexts.meta.CreateEntity()->AddLevelProgress(1);
    EXPECT_THROW(contexts.meta.levelProgressEntity(), ecs::EcsException);
}

} // namespace
} // namespace Velmora
