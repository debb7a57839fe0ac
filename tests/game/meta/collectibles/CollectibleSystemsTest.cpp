/*
 * Drives the collectible systems one at a time over hand-made entities, with no level loaded. A
 * contact entity leads a pick system to put Collected, with its owner, on the item; the save
 * system then notes the player's pickups for the round, and Bank writes them to storage. On a
 * replay the remove system looks for those keys and hides what was already taken. The magnet
 * systems work before the pickup, moving a coin towards a character until the round's amounts
 * change. Systems that need the config, timer or storage must be injected before they are
 * executed.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/ecs/binding/CollisionEventType.h"
#include "game/gameplay/balls/PickCollectibleBallsSystem.h"
#include "game/meta/collectibles/CatchCollectibleWithMagnetSystem.h"
#include "game/meta/collectibles/EnableKeySystem.h"
#include "game/meta/collectibles/EndMagnetPullSystem.h"
#include "game/meta/collectibles/PickCollectibleSystem.h"
#include "game/meta/collectibles/PullWithMagnetSystem.h"
#include "game/meta/collectibles/RemoveCollectedCollectibleSystem.h"
#include "game/meta/collectibles/SaveCollectedCollectibleSystem.h"
#include "game/meta/resources/ResourceType.h"
#include "meta/ProgressTestSupport.h"

namespace Velmora {
namespace {

TEST(EnableKeySystemTest, KeysShowOnEveryNthLevelWhileFewerThanThreeAreBanked) {
    struct Case {
        int completed, every, banked;
        bool show;
    };
    // Keys show when `completed` is a multiple of `every` and fewer than three are banked: 6 with
    // 3 shows, 4 with 3 leaves a remainder, and 3 with 3 is hidden once three keys are banked. An
    // `every` of 0 must not be divided by; it shows keys only at 0 completed levels.
    const Case cases[] = {
        {0, 3, 0, true}, {3, 3, 2, true}, {6, 3, 0, true}, {4, 3, 0, false}, {3, 3, 3, false},
        {5, 0, 0, false}, {0, 0, 0, true}, {7, 1, 2, true}, {9, 3, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnableKeySystem::KeysShow(c.completed, c.every, c.banked), c.show)
            << c.completed << " levels, every " << c.every << ", " << c.banked << " keys";
}

// ProgressFixture brings the contexts, storage and container, and is built first, so the
// constructor can add its own bindings. Bindings must be in place before a system is injected.
class CollectibleSystemsTest : public ::testing::Test, public progresstest::ProgressFixture {
protected:
    CollectibleSystemsTest() : engine(host.GetEngine()), timer(engine.GetTime()) {
        config = std::make_shared<CollectibleConfig>();
        // A flat curve with the value 2, so the pull strength does not depend on time and the
        // expected step can be worked out by hand.
        config->magnetForce = engine::AnimationCurve::Constant(0, 10, 2);
        container.Bind<CollectibleConfig>().FromInstance(config);
        container.Bind<FrameTimer>().FromInstance(timer);
        // Zone 1 and level 4 become the "1_4" part of the storage keys expected below.
        contexts.meta.SetCurrentZone(1, nullptr);
        contexts.meta.SetCurrentLevel(4, nullptr);
        player = Character(true);
        enemy = Character(false);
    }
    GameEntity* Character(bool isPlayer) {
        GameEntity* e = contexts.game.CreateEntity();
        if (isPlayer) e->isPlayer(true);
        else e->AddEnemy(EnemyState{}, nullptr, nullptr);
        engine::SceneObject& o = engine.Scenes().CreateObject(isPlayer ? "Player" : "Enemy");
        e->AddTransform(&o.GetTransform());
        return e;
    }
    // A coin at `position` with a scene object.
    GameEntity* Coin(const engine::Vector3& position) {
        // The place is set on the scene object and in the position component. They are separate
        // values, and a test may change just one of them.
        engine::SceneObject& o = engine.Scenes().CreateObject("Coin");
        o.GetTransform().SetPosition(position);
        GameEntity* e = contexts.game.CreateEntity();
        e->AddSceneObject(&o);
        e->AddTransform(&o.GetTransform());
        e->isCollectible(true);
        e->AddResource(Resource{ResourceType::Coin, 1});
        e->AddPosition(position);
        return e;
    }
    // Contacts are handled in the order they are created here, which decides who gets an item
    // touched by two characters. The fixture itself does not remove them.
    void Contact(GameEntity* detector, GameEntity* item, CollisionEventType type) {
        contexts.input.CreateEntity()->AddTrigger(detector, item, type);
    }
    // Injects on each call, which suits a system that is run once. Tests that execute a system
    // repeatedly inject it themselves.
    template <typename S> void Run(S& system) {
        container.Inject(system);
        system.Execute();
    }

    engine::HeadlessHost host;
    // The order of these members matters: the engine reference is taken from the host, and the
    // timer from the engine's time.
    engine::Engine& engine;
    FrameTimer timer;
    std::shared_ptr<CollectibleConfig> config;
    GameEntity* player = nullptr;
    GameEntity* enemy = nullptr;
};

TEST_F(CollectibleSystemsTest, TheFirstCharacterHandledTakesACoinAndExitsAndBallsAreIgnored) {
    PickCollectibleSystem pick(contexts);
    GameEntity* coin = Coin({0, 0.5f, 0});
    GameEntity* leaving = Coin({1, 0.5f, 0});
    GameEntity* ball = Coin({2, 0.5f, 0});
    // Still a collectible with a resource; the ball component alone makes this system leave it
    // out.
    ball->AddBall(nullptr, engine::Color{}, engine::Color{}, nullptr, nullptr, nullptr);
    // The enemy's contact comes first and is only a Stay, yet it wins over the player's Enter: a
    // character already touching the coin may take it.
    Contact(enemy, coin, CollisionEventType::Stay);
    Contact(player, coin, CollisionEventType::Enter);
    Contact(player, leaving, CollisionEventType::Exit);
    Contact(player, ball, CollisionEventType::Enter);
    Run(pick);
    ASSERT_TRUE(coin->hasCollected());
    EXPECT_EQ(coin->collected()->owner.Get(), enemy);
    EXPECT_FALSE(leaving->hasCollected());
    EXPECT_FALSE(ball->hasCollected());
}

// Seen once in 5,000 soak levels: a taken ball made pickable again (a fired ball landing) before its
// pickup view removed it was taken a second time, and adding Collected again threw.
TEST_F(CollectibleSystemsTest, ABallAlreadyTakenIsNotTakenAgainWhenItBecomesPickable) {
    PickCollectibleBallsSystem pick(contexts);
    // A taken ball is pushed onto its owner's stack, so both characters need one, even if empty.
    player->AddBallStack(std::vector<ecs::EntityRef<GameEntity>>{});
    enemy->AddBallStack(std::vector<ecs::EntityRef<GameEntity>>{});
    GameEntity* ball = Coin({0, 0.5f, 0});
    ball->isPickableBall(true);
    Contact(player, ball, CollisionEventType::Enter);
    pick.Execute();
    ASSERT_TRUE(ball->hasCollected());
    // Taking the ball clears the flag, so the test has to set it again by hand to bring the case
    // about.
    EXPECT_FALSE(ball->isPickableBall());
    EXPECT_EQ(player->ballStack()->stack.size(), 1u);

    // The ball is now pickable and collected at once. Neither a new character nor its present
    // owner may take it in that state.
    ball->isPickableBall(true);
    Contact(enemy, ball, CollisionEventType::Enter);
    Contact(player, ball, CollisionEventType::Stay);
    EXPECT_NO_THROW(pick.Execute());
    EXPECT_EQ(ball->collected()->owner.Get(), player);
    // Still one entry: the owner's second contact must not stack the same ball twice.
    EXPECT_EQ(player->ballStack()->stack.size(), 1u);
    EXPECT_TRUE(enemy->ballStack()->stack.empty());
}

TEST_F(CollectibleSystemsTest, OnlyThePlayersPickupsAreRememberedUnderTheWrittenKeyOnceBanked) {
    SaveCollectedCollectibleSystem save(contexts);
    container.Inject(save);
    // The key is built from zone, level and position with three decimals, so x = 2.5 is written as
    // 2.500. Changing that format would orphan the keys players already have stored.
    Coin({2.5f, 0, -7.125f})->AddCollected(player);
    Coin({1, 0, 1})->AddCollected(enemy);
    GameEntity* ball = Coin({4, 0, 4});
    ball->AddBall(nullptr, engine::Color{}, engine::Color{}, nullptr, nullptr, nullptr);
    ball->AddCollected(player);
    save.Execute();
    // Noted for the round only: a lost level must leave it to be taken again.
    EXPECT_FALSE(Storage().HasKey("vlm.collectible_1_4_(2.500, 0.000, -7.125)"));
    EXPECT_EQ(contexts.meta.roundCollectibles()->keys,
              std::vector<std::string>{"vlm.collectible_1_4_(2.500, 0.000, -7.125)"});
    // Bank moves the round's noted keys into storage and empties the list, so they cannot be
    // written again with a later round.
    SaveCollectedCollectibleSystem::Bank(contexts, Storage());
    EXPECT_TRUE(Storage().GetBool("vlm.collectible_1_4_(2.500, 0.000, -7.125)"));
    EXPECT_FALSE(Storage().HasKey("vlm.collectible_1_4_(1.000, 0.000, 1.000)"));
    EXPECT_FALSE(Storage().HasKey("vlm.collectible_1_4_(4.000, 0.000, 4.000)")); // balls are never remembered
    EXPECT_TRUE(contexts.meta.roundCollectibles()->keys.empty());

    // The container was bound to this same shared config, so the change reaches the system without
    // a second Inject.
    config->persistentCollectibles = false;
    Coin({3, 0, 3})->AddCollected(player);
    save.Execute();
    SaveCollectedCollectibleSystem::Bank(contexts, Storage());
    EXPECT_FALSE(Storage().HasKey("vlm.collectible_1_4_(3.000, 0.000, 3.000)"));
}

// Measured before: a coin pulled by a magnet was written under the place it was pulled to, so the
// replay, looking it up where it was authored, showed it again.
TEST_F(CollectibleSystemsTest, ACoinPulledBeforeItsPickupIsRememberedWhereItWasAuthored) {
    RemoveCollectedCollectibleSystem reader(contexts);
    SaveCollectedCollectibleSystem save(contexts);
    container.Inject(reader);
    container.Inject(save);
    GameEntity* coin = Coin({2.5f, 0, -7.125f});
    // Runs while the coin is still at its authored place, before anything has pulled it.
    reader.Execute();
    // Only the position component moves, to a place that would give a different key.
    coin->ReplacePosition(engine::Vector3(1, 0.5f, -6)); // pulled towards the player
    reader.Execute();
    coin->AddCollected(player);
    save.Execute();
    SaveCollectedCollectibleSystem::Bank(contexts, Storage());
    EXPECT_TRUE(Storage().GetBool("vlm.collectible_1_4_(2.500, 0.000, -7.125)"));
    EXPECT_FALSE(Storage().HasKey("vlm.collectible_1_4_(1.000, 0.500, -6.000)"));

    // A new entity at the authored place plays the part of the same coin when the level is loaded
    // again.
    GameEntity* replayed = Coin({2.5f, 0, -7.125f});
    // Fetched before the run, so that the check afterwards does not have to go through an entity
    // the reader may have removed.
    engine::SceneObject* replayedObject = replayed->sceneObject()->instance;
    reader.Execute();
    EXPECT_FALSE(replayedObject->ActiveSelf());
}

TEST_F(CollectibleSystemsTest, ARememberedCollectibleIsRemovedWhenItsLevelIsPlayedAgain) {
    Storage().SetBool("vlm.collectible_1_4_(2.500, 0.000, -7.125)", true);
    RemoveCollectedCollectibleSystem reader(contexts);
    container.Inject(reader);
    GameEntity* taken = Coin({2.5f, 0, -7.125f});
    // Only 0.125 away from the taken coin, but its key ends in -7.000 instead of -7.125, so it
    // counts as another collectible.
    GameEntity* fresh = Coin({2.5f, 0, -7.0f});
    engine::SceneObject* takenObject = taken->sceneObject()->instance;
    engine::SceneObject* freshObject = fresh->sceneObject()->instance;
    reader.Execute();
    EXPECT_FALSE(takenObject->ActiveSelf());
    EXPECT_TRUE(freshObject->ActiveSelf());
    // The same spot in another level is another collectible.
    contexts.meta.ReplaceCurrentLevel(5, nullptr);
    // The level is part of the key: here it starts with 1_5, and the stored 1_4 key does not
    // match.
    GameEntity* elsewhere = Coin({2.5f, 0, -7.125f});
    engine::SceneObject* elsewhereObject = elsewhere->sceneObject()->instance;
    reader.Execute();
    EXPECT_TRUE(elsewhereObject->ActiveSelf());
}

TEST_F(CollectibleSystemsTest, ABallPullsACoinTowardsItsThrowerOnceAndARoundChangeEndsThePull) {
    CatchCollectibleWithMagnetSystem catcher(contexts);
    PullWithMagnetSystem pull(contexts);
    EndMagnetPullSystem end(contexts);
    container.Inject(catcher);
    container.Inject(pull);
    container.Inject(end);
    player->transform()->instance->SetPosition({4, 0, 0});
    GameEntity* ball = contexts.game.CreateEntity();
    // The last argument is the thrower. The coin is pulled towards that character, not towards the
    // ball that touched it.
    ball->AddBall(nullptr, engine::Color{}, engine::Color{}, nullptr, nullptr, player);
    GameEntity* magnet = contexts.game.CreateEntity();
    magnet->isCollectibleMagnet(true);
    GameEntity* coin = Coin({0, 0, 0});
    Contact(ball, coin, CollisionEventType::Enter);
    Contact(magnet, coin, CollisionEventType::Enter); // already pulled: not caught again
    catcher.Execute();
    ASSERT_TRUE(coin->hasMagnetForce());
    EXPECT_EQ(coin->magnetForce()->target.Get(), player);

    // Set by hand, because no engine frame runs here to supply a step.
    timer.FixedStep = 0.02f;
    pull.Execute();
    // p + (g - p) * k * h with g one unit above the player: (4, 1, 0) * 2 * 0.02.
    const engine::Vector3 p = coin->transform()->instance->Position();
    // The factor is 2 * 0.02 = 0.04, so x moves 4 * 0.04 = 0.16 and y moves 1 * 0.04 = 0.04.
    EXPECT_NEAR(p.x, 0.16f, 1e-5f);
    EXPECT_NEAR(p.y, 0.04f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);

    // Any replacement of the round's amounts ends the pull, even though this coin has not been
    // collected.
    contexts.meta.ReplaceRoundResources({{ResourceType::Coin, 1}});
    end.Execute();
    EXPECT_FALSE(coin->hasMagnetForce());
}

} // namespace
} // namespace Velmora
