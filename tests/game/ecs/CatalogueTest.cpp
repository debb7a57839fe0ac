/*
 * Pins the component tables, accessors, contexts and matchers that the ecsgen headers provide to
 * the game. Expected name lists written out by hand are compared with each context's lookup table,
 * where a component's position in the list is its index. Concepts checked at compile time cover
 * which accessors exist, so a missing one stops the build before a test runs. The remaining tests
 * create contexts and check that indices, groups and matchers agree with those tables at run time.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ecsgen/Components.h"
#include "ecsgen/ComponentsLookup.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Matchers.h"

namespace Velmora {
namespace {

// Copies the views into owned strings so that a whole table compares with an expected list in a
// single EXPECT_EQ, by text, length and order. N is deduced from the array, so tables of different
// sizes share this helper.
template <std::size_t N> std::vector<std::string> Names(const std::array<std::string_view, N>& names) {
    return {names.begin(), names.end()};
}

// Order matters as much as content, because a component's place in the list is its index. The
// lists are not fully alphabetical: Timer comes first, SceneObject sits between FiredBall and
// Hands, and CollectibleKey is last. A component inserted in the middle moves every later index up
// by one, so the numbers checked below must move with it.
TEST(Catalogue, ContextsHoldExactlyTheirComponentsInIndexOrder) {
    const std::vector<std::string> game{
        "Timer", "AnyFiredBallListener", "AnyTakeoverBallListener", "AnyTakeoverBallRemovedListener",
        "BallStackListener", "CollectedListener", "FallingRemovedListener", "PushedListener", "StrikeAttackListener",
        "StrikeAttackRemovedListener", "ActiveBall", "Animator", "Ball", "BallMagnet", "BallScoreMultiplier",
        "BallSpawnPoint", "BallStack", "Basket", "BasketMagneticBall", "BasketObject", "CharacterController",
        "CharacterScoreOverride", "Collected", "Collectible", "CollectibleMagnet", "Collider", "CustomShootArea",
        "Enemy", "EnemyMagneticBall", "EnemyShootingPoint", "EnemySpawnPoint", "Falling", "FiredBall", "SceneObject",
        "Hands", "KnockoutBall", "MagnetForce", "Moving", "NavAgent", "Obstacle", "OutOfMap", "PickableBall", "Player",
        "PlayerRespawnPoint", "Position", "Pushed", "Ragdoll", "Resource", "RigidBody", "Rotation", "ScoredBall",
        "ScoreDetector", "SphereCollider", "StrikeAttack", "TakeoverBall", "Transform", "Velocity", "CollectibleKey"};
    const std::vector<std::string> input{"DirectionInput", "DragInput", "InputQueue", "LoadLevelRequest", "Position",
                                         "Pressed", "PreviousPosition", "ScreenInput", "Swipe", "Trigger"};
    const std::vector<std::string> meta{
        "AnyCurrentLevelListener", "AnyCurrentSkinListener", "AnyCurrentZoneListener", "AnyEnemyScoreListener",
        "AnyGameResultListener", "AnyGameStateListener", "AnyLevelLoadingListener", "AnyLevelProgressListener",
        "AnyOfferListener", "AnyPausedListener", "AnyPausedRemovedListener", "AnyPlayerScoreListener",
        "AnyRoundResourcesListener", "AnySignalListener", "AnyStoredResourcesListener", "AnyTutorialStepListener",
        "AnyTutorialStepRemovedListener", "AllFieldPoints", "CloudSaveSyncCompleted", "CurrentLevel", "CurrentSkin",
        "CurrentZone", "EnemyScore", "GameResult", "GameState", "HapticDisabled", "LevelLoading", "LevelProgress",
        "Offer", "Paused", "PlayerScore", "RoundCollectibles", "RoundResources", "SaveRequest", "Signal", "SkinUnlocked", "StoredResources",
        "Tutorial", "TutorialStep"};
    const std::vector<std::string> fact{"BallPicked",        "BallShot",   "BallsTakenOver", "CharacterGotUp",
                                        "EnemyRespawned",    "EnemyStateChanged", "GoalScored", "HapticPlayed",
                                        "ResourceCollected", "SkinDrawn",  "SoundPlayed"};

    // The totals are separate constants from the name arrays, so they are checked on their own; a
    // component added to a context changes both its total and its list.
    EXPECT_EQ(58, GameComponentsLookup::TotalComponents);
    EXPECT_EQ(10, InputComponentsLookup::TotalComponents);
    EXPECT_EQ(39, MetaComponentsLookup::TotalComponents);
    EXPECT_EQ(11, FactComponentsLookup::TotalComponents);
    EXPECT_EQ(game, Names(GameComponentsLookup::componentNames));
    EXPECT_EQ(input, Names(InputComponentsLookup::componentNames));
    EXPECT_EQ(meta, Names(MetaComponentsLookup::componentNames));
    EXPECT_EQ(fact, Names(FactComponentsLookup::componentNames));

    // The named constants are the row numbers.
    EXPECT_EQ(16, GameComponentsLookup::BallStack);
    // Counting from zero, Velocity is the 57th of the 58 names and so has index 56, with
    // CollectibleKey after it at 57.
    EXPECT_EQ(56, GameComponentsLookup::Velocity);
    EXPECT_EQ(9, InputComponentsLookup::Trigger);
    EXPECT_EQ(24, MetaComponentsLookup::GameState);
}

TEST(Catalogue, ComponentTypesFollowTheNamesExceptTheTwoWithoutSuffix) {
    // The table is indexed by the named constant, so row 24 must hold the type GameStateComponent
    // although its name there is just GameState. The two checks that follow cover types whose own
    // names equal their component names.
    EXPECT_EQ(std::type_index(typeid(GameStateComponent)), MetaComponentsLookup::componentTypes[MetaComponentsLookup::GameState]);
    EXPECT_EQ(std::type_index(typeid(BallScoreMultiplier)),
              GameComponentsLookup::componentTypes[GameComponentsLookup::BallScoreMultiplier]);
    EXPECT_EQ(std::type_index(typeid(BasketMagneticBall)),
              GameComponentsLookup::componentTypes[GameComponentsLookup::BasketMagneticBall]);
    // Position is one type, registered in two contexts under their own indices.
    EXPECT_EQ(GameComponentsLookup::componentTypes[GameComponentsLookup::Position],
              InputComponentsLookup::componentTypes[InputComponentsLookup::Position]);
    // The literal 4 ties the row to the list above, where Position is the fifth Input name; in
    // Game the same type sits at index 44.
    EXPECT_EQ(std::type_index(typeid(PositionComponent)), InputComponentsLookup::componentTypes[4]);
}

// Kinds show in the accessors that exist: context accessors for unique components, flag accessors.
template <typename C> concept GameUniques = requires(C& c) {
    c.isBallMagnet(); c.isBasket(); c.basketObjectEntity(); c.isPlayer(); c.isPlayerRespawnPoint(); c.isScoreDetector();
};
template <typename C> concept InputUniques = requires(C& c) {
    c.directionInputEntity(); c.inputQueueEntity(); c.isLoadLevelRequest(); c.isScreenInput(); c.swipeEntity();
};
template <typename C> concept MetaUniques = requires(C& c) {
    c.allFieldPoints(); c.currentLevel(); c.currentSkin(); c.currentZone(); c.enemyScore(); c.gameResult();
    c.gameState(); c.isHapticDisabled(); c.levelLoading(); c.levelProgress(); c.offer(); c.isPaused();
    c.playerScore(); c.roundResources(); c.flagSaveRequest(); c.storedResources(); c.isTutorial(); c.tutorialStep();
};
// The calls inside a concept are checked for validity but never executed, so no context is needed.
// Removing or renaming an accessor named above makes its concept false and fails the build here.
static_assert(GameUniques<GameContext> && InputUniques<InputContext> && MetaUniques<MetaContext>);
// The call has to depend on the template parameter C. That way a missing isCollectible() makes the
// concept false, which the negated assertion below relies on; written directly against
// GameContext, it would be a compile error instead.
template <typename C> concept HasUniqueCollectible = requires(C& c) { c.isCollectible(); };
static_assert(!HasUniqueCollectible<GameContext>, "Collectible is a flag, not unique");
// Both forms are required of each flag: without an argument it reads, with a bool it sets or
// clears.
template <typename E> concept MetaFlagPrefixes = requires(E& e) {
    e.flagCloudSaveSyncCompleted(); e.flagCloudSaveSyncCompleted(true); e.flagSaveRequest(); e.flagSaveRequest(false);
};
static_assert(MetaFlagPrefixes<MetaEntity>);

// Nothing is set up before the lookups, so the named entity indices must already be registered
// when sharedInstance() first returns.
TEST(Contexts, SharedInstanceIsOneHolderWithItsIndicesFromTheFirstRead) {
    Contexts& first = Contexts::sharedInstance();
    EXPECT_EQ(&first, &Contexts::sharedInstance());
    EXPECT_TRUE(first.game.HasEntityIndex("Collider"));
    EXPECT_TRUE(first.game.HasEntityIndex("SceneObject"));
    EXPECT_TRUE(first.game.HasEntityIndex("SphereCollider"));

    ASSERT_EQ(4u, first.allContexts.size());
    EXPECT_EQ("Game", first.allContexts[0]->ToString());
    EXPECT_EQ("Input", first.allContexts[1]->ToString());
    EXPECT_EQ("Meta", first.allContexts[2]->ToString());
    // Compares addresses, not names: the list must point at the meta member itself, so that code
    // walking allContexts and code using the member work on the same context.
    EXPECT_EQ(&first.meta, first.allContexts[2]);
    EXPECT_EQ("Fact", first.allContexts[3]->ToString());
}

// One component type is registered at index 44 in Game and 4 in Input. Adding it on both sides
// must give each context's group exactly its own entity, which would fail if one context's index
// were used for the other.
TEST(Contexts, PositionOfGameAndInputLiveUnderTheirOwnIndices) {
    Contexts contexts;
    GameEntity* game = contexts.game.CreateEntity();
    InputEntity* input = contexts.input.CreateEntity();
    game->AddPosition({1, 2, 3});
    input->AddPosition({4, 5, 6});
    EXPECT_EQ(1, contexts.game.GetGroup(GameMatcher::Position()).Count());
    EXPECT_EQ(1, contexts.input.GetGroup(InputMatcher::Position()).Count());
    EXPECT_NE(GameComponentsLookup::Position, InputComponentsLookup::Position);
    EXPECT_TRUE(contexts.game.GetGroup(GameMatcher::Position()).ContainsEntity(game));
    EXPECT_TRUE(contexts.input.GetGroup(InputMatcher::Position()).ContainsEntity(input));
    EXPECT_EQ(engine::Vector3(4, 5, 6), input->position()->value);
}

TEST(Matchers, AreMadeOnceAndPrintWithTheContextsNames) {
    EXPECT_EQ(&MetaMatcher::GameState(), &MetaMatcher::GameState());
    EXPECT_EQ("AllOf(GameState)", MetaMatcher::GameState().ToString());
    // The matchers are passed with Resource first, yet the text lists Collected first: the output
    // follows the component indices, 22 before 47, not the argument order.
    EXPECT_EQ("AllOf(Collected, Resource)", GameMatcher::AllOf({GameMatcher::Resource(), GameMatcher::Collected()}).ToString());
    Contexts contexts;
    // One matcher is built from indices and the other from matchers, in opposite order. Both must
    // lead to the same underlying group, so equal conditions share one group however they are
    // written. Raw() gives the group object whose address is compared.
    EXPECT_EQ(&contexts.game.GetGroup(GameMatcher::AllOf({GameComponentsLookup::Resource, GameComponentsLookup::Collected})).Raw(),
              &contexts.game.GetGroup(GameMatcher::AllOf({GameMatcher::Collected(), GameMatcher::Resource()})).Raw());
}

} // namespace
} // namespace Velmora
