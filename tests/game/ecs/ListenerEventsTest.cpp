/*
 * Checks how component changes reach listeners. A test registers listeners on entities, changes a
 * component and calls Tick, which runs the event systems once; the listeners record what they are
 * given, and the test compares the record. The cases include listeners that change components or
 * listener lists while they are being called, components that vanish with their entity, and the
 * order in which the systems are listed. The two fixtures differ in the context whose events they
 * run, Meta or Game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ecsgen/EventSystems.h"

namespace Velmora {
namespace {

// Three distinct values, so that a current and a previous state cannot be mistaken for each other
// in the checks.
const GameState MainMenu = static_cast<GameState>(1);
const GameState Preparation = static_cast<GameState>(2);
const GameState Gameplay = static_cast<GameState>(3);

class GameStateListener final : public IAnyGameStateListener {
public:
    // Records first and runs onCall afterwards, so a callback that alters components or listeners
    // cannot change what was noted. An empty std::function throws when called, hence the test
    // before the call.
    void OnAnyGameState(MetaEntity* entity, GameState current, GameState previous) override {
        calls.push_back({entity, current, previous});
        if (onCall) onCall();
    }
    struct Call {
        MetaEntity* entity;
        GameState current, previous;
    };
    std::vector<Call> calls;
    std::function<void()> onCall;
};

class MetaEvents : public ::testing::Test {
protected:
    void Tick() { events.Execute(); }

    // Has to be declared before events, which is built from it.
    Contexts contexts;
    MetaEventSystems events{contexts};
};

TEST_F(MetaEvents, AnyListenerOnTwoListenerEntitiesIsCalledTwicePerChange) {
    GameStateListener listener;
    contexts.meta.CreateEntity()->AddAnyGameStateListener(&listener);
    // The same listener sits on two entities. Calls go by registration and not by listener, so one
    // change makes two.
    contexts.meta.CreateEntity()->AddAnyGameStateListener(&listener);
    contexts.meta.ReplaceGameState(MainMenu, GameState{});
    Tick();
    ASSERT_EQ(2u, listener.calls.size());
    // The entity passed is the one that holds the state, not the one that holds the listener.
    EXPECT_EQ(contexts.meta.gameStateEntity(), listener.calls[0].entity);
    EXPECT_EQ(MainMenu, listener.calls[1].current);
    Tick();
    EXPECT_EQ(2u, listener.calls.size()) << "nothing changed since";
}

TEST_F(MetaEvents, ListenerThatRemovesItselfIsCalledOnceForTheCurrentChangeAndNotAfter) {
    GameStateListener leaving, staying;
    MetaEntity* views = contexts.meta.CreateEntity();
    views->AddAnyGameStateListener(&leaving);
    views->AddAnyGameStateListener(&staying);
    // Runs in the middle of the dispatch and shortens the list that staying is on as well; walking
    // that list directly could skip staying.
    leaving.onCall = [&] { views->RemoveAnyGameStateListener(&leaving); };

    contexts.meta.ReplaceGameState(MainMenu, GameState{});
    Tick();
    EXPECT_EQ(1u, leaving.calls.size());
    EXPECT_EQ(1u, staying.calls.size()) << "the copied list still reaches the next listener";

    // By now the removal counts, so this change reaches one listener: leaving remains at 1 call
    // and staying goes to 2.
    contexts.meta.ReplaceGameState(Gameplay, MainMenu);
    Tick();
    EXPECT_EQ(1u, leaving.calls.size());
    EXPECT_EQ(2u, staying.calls.size());
}

TEST_F(MetaEvents, RemoveListenerKeepsAnEmptyComponentOnlyWhenAsked) {
    GameStateListener listener;
    MetaEntity* views = contexts.meta.CreateEntity();
    views->AddAnyGameStateListener(&listener);
    // With false the component stays although its list is empty. By default it goes with its last
    // listener, as the second half of the test shows.
    views->RemoveAnyGameStateListener(&listener, false);
    ASSERT_TRUE(views->hasAnyGameStateListener());
    EXPECT_TRUE(views->anyGameStateListener()->value.empty());

    // The empty component is still present; adding a listener extends its list and does not fail
    // as adding a present component otherwise would.
    views->AddAnyGameStateListener(&listener);
    views->RemoveAnyGameStateListener(&listener);
    EXPECT_FALSE(views->hasAnyGameStateListener());
}

TEST_F(MetaEvents, ListenersReadTheFieldsWhenTheyAreCalled) {
    GameStateListener first, second, third;
    MetaEntity* views = contexts.meta.CreateEntity();
    for (auto* listener : {&first, &second, &third}) views->AddAnyGameStateListener(listener);
    // The callbacks build on the order of registration. first is called with Preparation and
    // MainMenu and writes Gameplay and Preparation; second is given these new values and removes
    // the component; third is then not called.
    first.onCall = [&] { contexts.meta.ReplaceGameState(Gameplay, Preparation); };
    second.onCall = [&] { contexts.meta.gameStateEntity()->RemoveGameState(); };

    contexts.meta.ReplaceGameState(Preparation, MainMenu);
    Tick();
    ASSERT_EQ(1u, second.calls.size());
    EXPECT_EQ(Gameplay, second.calls[0].current) << "the value written by the first listener";
    EXPECT_EQ(Preparation, second.calls[0].previous);
    EXPECT_TRUE(third.calls.empty()) << "the component is gone: nothing left to report";
}

// Both interfaces write to one string, so the order of the two events can be read from it.
class PausedListener final : public IAnyPausedListener, public IAnyPausedRemovedListener {
public:
    void OnAnyPaused(MetaEntity*) override { log += "paused "; }
    void OnAnyPausedRemoved(MetaEntity*) override { log += "resumed "; }
    std::string log;
};

TEST_F(MetaEvents, FlagEventsFireOnSetAndOnClear) {
    PausedListener listener;
    MetaEntity* view = contexts.meta.CreateEntity();
    view->AddAnyPausedListener(&listener);
    view->AddAnyPausedRemovedListener(&listener);
    contexts.meta.isPaused(true);
    Tick();
    contexts.meta.isPaused(false);
    Tick();
    EXPECT_EQ("paused resumed ", listener.log);
}

class StackListener final : public IBallStackListener {
public:
    void OnBallStack(GameEntity* entity, const std::vector<ecs::EntityRef<GameEntity>>& stack) override {
        sizes.push_back(stack.size());
    }
    std::vector<std::size_t> sizes;
};

class TakeoverListener final : public IAnyTakeoverBallRemovedListener, public ICollectedListener {
public:
    void OnAnyTakeoverBallRemoved(GameEntity* entity) override { removed.push_back(entity); }
    // The owner is stored even when it is null, which is what the test with the destroyed owner
    // looks for.
    void OnCollected(GameEntity* entity, GameEntity* owner) override { owners.push_back(owner); }
    std::vector<GameEntity*> removed;
    std::vector<GameEntity*> owners;
};

class GameEvents : public ::testing::Test {
protected:
    void Tick() { events.Execute(); }

    Contexts contexts;
    GameEventSystems events{contexts};
};

TEST_F(GameEvents, ReplacingBallStackWithTheSameListStillNotifiesItsOwnListeners) {
    StackListener own, other;
    GameEntity* player = contexts.game.CreateEntity();
    GameEntity* ball = contexts.game.CreateEntity();
    player->AddBallStackListener(&own);
    contexts.game.CreateEntity()->AddBallStackListener(&other);
    player->AddBallStack({ball});
    Tick();
    // Hands the component its own list back. A replacement counts as a change even when the
    // content is the same, so own ends with two entries of size 1.
    player->ReplaceBallStack(player->ballStack()->stack);
    Tick();
    EXPECT_EQ((std::vector<std::size_t>{1, 1}), own.sizes);
    EXPECT_TRUE(other.sizes.empty()) << "self events reach only the changed entity's listeners";
}

TEST_F(GameEvents, DestroyingAnEntityWithTakeoverBallNotifiesTheRemovedListeners) {
    TakeoverListener listener;
    contexts.game.CreateEntity()->AddAnyTakeoverBallRemovedListener(&listener);
    GameEntity* ball = contexts.game.CreateEntity();
    ball->AddTakeoverBall(0.25f);
    ball->Destroy();
    // The ball is already destroyed when the events run: losing the component through Destroy
    // counts as a removal. The check compares the pointer as an address and does not read the
    // entity.
    Tick();
    EXPECT_EQ((std::vector<GameEntity*>{ball}), listener.removed);
}

TEST_F(GameEvents, AnEntityFieldWhoseEntityIsGoneReachesListenersAsNull) {
    TakeoverListener listener;
    GameEntity* coin = contexts.game.CreateEntity();
    GameEntity* player = contexts.game.CreateEntity();
    coin->AddCollectedListener(&listener);
    coin->AddCollected(player);
    // coin lives on, so its event is still sent. Its owner is gone and a new entity takes over the
    // object, yet the listener must get null and not that newcomer.
    player->Destroy();
    contexts.game.CreateEntity(); // reuses the object
    Tick();
    EXPECT_EQ((std::vector<GameEntity*>{nullptr}), listener.owners);
}

TEST(EventFeatures, ListTheirSystemsInCatalogueOrder) {
    Contexts contexts;
    // Goes through a reference so that typeid gives the actual class of each system. The text of
    // these names depends on the compiler, so they are compared with other typeid names and not
    // with literals.
    auto namesOf = [](const ecs::Systems& feature) {
        std::vector<std::string> names;
        for (const auto& member : feature.Members()) {
            const ecs::ISystem& system = *member;
            names.push_back(typeid(system).name());
        }
        return names;
    };
    // The order follows the components reported on, not the listener names: AnyFiredBall stands
    // between FallingRemoved and Pushed, as FiredBall stands between Falling and Pushed in the
    // Game table.
    EXPECT_EQ((std::vector<std::string>{
                  typeid(BallStackEventSystem).name(), typeid(CollectedEventSystem).name(),
                  typeid(FallingRemovedEventSystem).name(), typeid(AnyFiredBallEventSystem).name(),
                  typeid(PushedEventSystem).name(), typeid(StrikeAttackEventSystem).name(),
                  typeid(StrikeAttackRemovedEventSystem).name(), typeid(AnyTakeoverBallEventSystem).name(),
                  typeid(AnyTakeoverBallRemovedEventSystem).name()}),
              namesOf(GameEventSystems(contexts)));
    const std::vector<std::string> meta = namesOf(MetaEventSystems(contexts));
    // Checked before the entries are read by position. The Paused pair at 9 and 10 has the same
    // places as its two listener components in the Meta table.
    ASSERT_EQ(17u, meta.size());
    EXPECT_EQ(typeid(AnyCurrentLevelEventSystem).name(), meta.front());
    EXPECT_EQ(typeid(AnyPausedEventSystem).name(), meta[9]);
    EXPECT_EQ(typeid(AnyPausedRemovedEventSystem).name(), meta[10]);
    EXPECT_EQ(typeid(AnyTutorialStepRemovedEventSystem).name(), meta.back());
}

} // namespace
} // namespace Velmora
