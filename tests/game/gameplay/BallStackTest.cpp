// The carried stack and ball respawn over the booted game in Gameplay, on a copy of the content whose
// first level has no opponent (nobody else picks balls up or pushes the player): stacks given as the
// pickup does, a real swipe for the throw, and balls sent out of the map.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Listeners.h"
#include "ecsgen/Matchers.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/boot/GameApplication.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/shared/GameState.h"
#include "game/flow/state/GameStateButton.h"
#include "game/gameplay/balls/BallStackBehaviour.h"
#include "game/gameplay/input/SwipeInput.h"

namespace {

using namespace Velmora;
using nlohmann::json;

// The process id in the folder name keeps test processes that run side by side apart. A leftover
// folder goes first, because a recursive copy with no overwrite option fails on files that already
// exist.
std::filesystem::path ContentWithoutOpponent() {
    const auto content = std::filesystem::temp_directory_path() / ("velmora-stack-content-" + std::to_string(::getpid()));
    std::filesystem::remove_all(content);
    std::filesystem::copy(VELMORA_DATA_DIR, content, std::filesystem::copy_options::recursive);
    const auto file = content / "scenes" / "Level01.json";
    json level = json::parse(std::ifstream(file));
    auto& objects = level["objects"];
    // Erasing shifts the later objects down, so i-- makes the loop look at the same slot again:
    // with the match at index 2, i drops to 1, returns to 2 and meets the former object 3. A match
    // at index 0 wraps the unsigned i to its maximum, and ++i brings it back to 0.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]["name"] == "Enemy") objects.erase(i--);
    // The temporary stream closes at the end of this statement, so the edited level is fully on
    // disk before a host reads it.
    std::ofstream(file) << level.dump(2);
    return content;
}

// The data folder has the same name for each test of one process, so it is emptied here and no
// test starts with files an earlier one wrote.
engine::EngineConfig Config(const std::filesystem::path& content) {
    engine::EngineConfig c;
    c.dataRoot = content;
    c.dataFolder = std::filesystem::temp_directory_path() / ("velmora-stack-" + std::to_string(::getpid()));
    std::filesystem::remove_all(c.dataFolder);
    std::filesystem::create_directories(c.dataFolder);
    return c;
}

struct StackNotifications final : IBallStackListener {
    int calls = 0;
    void OnBallStack(GameEntity*, const std::vector<ecs::EntityRef<GameEntity>>&) override { ++calls; }
};

class BallStackTest : public ::testing::Test {
protected:
    // The contexts are shared by the whole process, so they are emptied before the application
    // starts. The first wait must be long enough for StartButton to exist, since the result of
    // Find is used unchecked; the second lets the click lead into Gameplay, which SetUp then
    // verifies.
    BallStackTest() {
        contexts.Reset();
        StartApplication(engine);
        host.RunFor(1.5);
        engine.Scenes().Find("StartButton")->GetComponent<GameStateButton>()->Click();
        host.RunFor(1.5);
    }
    ~BallStackTest() override {
        _host.reset(); // the scene's objects let go of their entities before the contexts empty
        contexts.Reset();
        // With an error code, a folder that can't be removed doesn't throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_content, ec);
    }

    // These checks can't sit in the constructor: a failing ASSERT returns from its function, and
    // after a fatal failure in SetUp gtest skips the test body, so the tests can use player and
    // stack without checking them.
    void SetUp() override {
        ASSERT_TRUE(contexts.meta.hasGameState());
        ASSERT_EQ(contexts.meta.gameState()->current, GameState::Gameplay);
        player = contexts.game.playerEntity();
        ASSERT_NE(player, nullptr);
        stack = engine.Scenes().Find("Player")->GetComponent<BallStackBehaviour>();
        ASSERT_NE(stack, nullptr);
    }

    // As the pickup does: entries appended and the same list replaced.
    void Give(int count) {
        // This is a copy, so the component changes in one replacement and the listeners hear of it
        // once, however many balls are given.
        auto list = player->ballStack()->stack;
        for (int i = 0; i < count; ++i) list.emplace_back(contexts.game.CreateEntity());
        player->ReplaceBallStack(list);
        host.Step(); // the listener runs in the frame's event systems
    }
    GameEntity* Held() const { return player->hands()->ball.Get(); }
    // Height of each carried ball above the column base, in spaces, lowest first.
    std::vector<float> ColumnPlaces() const {
        std::vector<float> places;
        // Dividing by the spacing makes the places independent of the configured distance: with
        // the base at 1 and a spacing of 0.5, a ball at height 2 is at place 2.
        const float base = stack->stackedBallsParent->Position().y;
        for (const auto& ref : stack->StackedBalls())
            places.push_back((ref.Get()->sceneObject()->instance->GetTransform().Position().y - base) / stack->spaceBetween);
        return places;
    }
    // A wrong count ends only this helper, before the loop could index past the shorter list; the
    // calling test goes on.
    static void ExpectPlaces(const std::vector<float>& places, const std::vector<float>& expected) {
        ASSERT_EQ(places.size(), expected.size());
        for (std::size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(places[i], expected[i], 1e-3f) << "ball " << i;
    }
    // The result is a snapshot of raw pointers. Take it again after the host has run, because a
    // ball in it may have been destroyed by then.
    std::vector<GameEntity*> FreeBalls() {
        std::vector<GameEntity*> balls;
        for (GameEntity* e : contexts.game.GetGroup(GameMatcher::AllOf({GameMatcher::Ball(), GameMatcher::PickableBall()})))
            if (!e->hasActiveBall() && e->hasRigidBody()) balls.push_back(e);
        return balls;
    }
    // Body and scene object are moved together, so physics and code that reads the transform agree
    // on the place at once.
    static void MoveTo(GameEntity& ball, const engine::Vector3& at) {
        ball.rigidBody()->value->SetPosition(at);
        ball.sceneObject()->instance->GetTransform().SetPosition(at);
    }

    Contexts& contexts = Contexts::sharedInstance();
    // Members initialise in the order they are declared: the content must exist before the host is
    // built on it, and the host before the two references into it. Both references are dead once
    // the destructor has reset _host.
    std::filesystem::path _content = ContentWithoutOpponent();
    std::unique_ptr<engine::HeadlessHost> _host = std::make_unique<engine::HeadlessHost>(Config(_content));
    engine::HeadlessHost& host = *_host;
    engine::Engine& engine = host.GetEngine();
    GameEntity* player = nullptr;
    BallStackBehaviour* stack = nullptr;
};

TEST_F(BallStackTest, TheColumnIsRebuiltAndTheHandsReloadedAfterAThrow) {
    StackNotifications notifications;
    player->AddBallStackListener(&notifications);

    // Empty hands: the lowest of three goes into them at once, the other two keep their places.
    Give(3);
    GameEntity* first = Held();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->hasActiveBall());
    EXPECT_EQ(first->activeBall()->owner.Get(), player);
    ASSERT_TRUE(first->hasTakeoverBall());
    EXPECT_EQ(first->takeoverBall()->takeoverProgress, 0);
    EXPECT_EQ(first->sceneObject()->instance->GetTransform().Parent(), stack->activeBallParent);
    EXPECT_EQ(player->ballStack()->stack.size(), 2u) << "the reload took an entry away";
    EXPECT_EQ(notifications.calls, 1) << "only the replacement notified, not the reload";
    // Place 1 stands empty: its ball is in the hands, and taking it replaced no list, so nothing
    // rebuilt the column.
    ExpectPlaces(ColumnPlaces(), {2, 3});

    // Full hands: the column is rebuilt one higher from the base, the hands keep their ball.
    Give(1);
    EXPECT_EQ(Held(), first);
    EXPECT_EQ(player->ballStack()->stack.size(), 3u);
    ExpectPlaces(ColumnPlaces(), {1, 2, 3});

    // A swipe throws; 0.23 s later the lowest ball reaches the hands and the rest slide down.
    EmitSwipe(contexts, engine::Vector2(0, 1));
    // Stops at the first frame with empty hands, so the waits below count from the throw itself.
    for (int i = 0; i < 10 && Held(); ++i) host.Step();
    ASSERT_EQ(Held(), nullptr) << "the swipe threw the held ball";
    EXPECT_TRUE(first->hasFiredBall());
    // The two waits bracket the reload: at 0.15 s the hands must still be empty, at 0.30 s the
    // 0.23 s are over.
    host.RunFor(0.15);
    EXPECT_EQ(Held(), nullptr);
    host.RunFor(0.15);
    GameEntity* second = Held();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(player->ballStack()->stack.size(), 2u);
    // Time for the slide to end, after which the balls from places 2 and 3 rest at 1 and 2.
    host.RunFor(0.4);
    ExpectPlaces(ColumnPlaces(), {1, 2});
    player->RemoveBallStackListener(&notifications);
}

TEST_F(BallStackTest, ABallThatLeavesTheMapIsReplacedAtARandomFreeSpawnPoint) {
    ASSERT_TRUE(contexts.meta.hasAllFieldPoints());
    const auto points = contexts.meta.allFieldPoints()->ballSpawnPoints;
    // The cases name the points by index, 0 to 4.
    ASSERT_EQ(points.size(), 5u);
    // A reference into the running level's configuration, so a case switches respawning on or off
    // without loading the level again.
    FieldConfig& field = *contexts.meta.currentLevel()->levelConfig->fieldConfig;
    struct Case {
        const char* name;
        bool ballRespawn;
        std::vector<std::size_t> free;
        bool replaced;
    } cases[] = {
        {"the one free point gets the new ball", true, {3}, true},
        {"two free points: one of them", true, {0, 4}, true},
        {"no free point: no new ball", true, {}, false},
        {"the level does not respawn balls", false, {0, 1, 2, 3, 4}, false},
    };
    // The cases run in one game, each on the balls the last one left. A case without replacement
    // ends one ball short, which is why the count is taken anew each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.ballRespawn = c.ballRespawn;
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i].Get()->ballSpawnPoint()->isAvailable =
                std::find(c.free.begin(), c.free.end(), i) != c.free.end();
        auto balls = FreeBalls();
        ASSERT_FALSE(balls.empty());
        const std::size_t before = balls.size();
        MoveTo(*balls.front(), engine::Vector3(0, -3, 0));
        // Long enough for the loss to be noticed but short of the 0.3 s respawn, so the count
        // shows the missing ball alone.
        host.RunFor(0.1);
        EXPECT_EQ(FreeBalls().size(), before - 1) << "the ball left the map";
        host.RunFor(0.5); // the new one comes 0.3 s after
        balls = FreeBalls();
        ASSERT_EQ(balls.size(), c.replaced ? before : before - 1);
        if (!c.replaced) continue;
        // Only a respawned ball names an origin point. The one from an earlier case can't be
        // mistaken for it, having been picked up at the end of that case and so no longer
        // pickable.
        GameEntity* fresh = nullptr;
        for (GameEntity* ball : balls)
            if (ball->ball()->originSpawnPointEntity.Get()) fresh = ball;
        ASSERT_NE(fresh, nullptr);
        GameEntity* point = fresh->ball()->originSpawnPointEntity.Get();
        // A point missing from the list would give index 5, which no case has among its free
        // points, so the next check would fail.
        const auto index = static_cast<std::size_t>(std::find(points.begin(), points.end(), point) - points.begin());
        EXPECT_NE(std::find(c.free.begin(), c.free.end(), index), c.free.end()) << "point " << index;
        EXPECT_FALSE(point->ballSpawnPoint()->isAvailable);
        const engine::Vector3 at = fresh->sceneObject()->instance->GetTransform().Position();
        const engine::Vector3 spot = point->transform()->instance->Position();
        EXPECT_NEAR(at.x, spot.x, 0.05f);
        EXPECT_NEAR(at.z, spot.z, 0.05f);

        // Picked up, the ball frees its point again.
        const ecs::EntityRef<GameEntity> picked = fresh;
        MoveTo(*fresh, player->transform()->instance->Position() + engine::Vector3(0, 0.7f, 0));
        host.RunFor(0.1);
        EXPECT_TRUE(point->ballSpawnPoint()->isAvailable);
        EXPECT_TRUE(!picked.Get() || !picked.Get()->isPickableBall());
    }
    field.ballRespawn = true;
}

} // namespace
