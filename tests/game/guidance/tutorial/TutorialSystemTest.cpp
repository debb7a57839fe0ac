/*
 * Plays short scripted sessions against TutorialSystem and checks which step is showing, which
 * steps are stored as done and where balls are spawned. StartIn sets the zone and level and then
 * starts the systems, EnterGameplay switches the state and runs a frame, and the action helpers
 * change the player or a ball and run one frame so that the systems can react. What shows is read
 * from the meta context and what is done from the storage, so the two can differ: a step may be
 * hidden without being completed.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/guidance/tutorial/ITutorialBalls.h"
#include "game/guidance/tutorial/TutorialConfig.h"
#include "game/guidance/tutorial/TutorialService.h"
#include "game/guidance/tutorial/TutorialSystem.h"
#include "meta/ProgressTestSupport.h"

namespace Velmora {
namespace {

class RecordingBalls final : public ITutorialBalls {
public:
    void SpawnNewBall(const engine::Vector3& position) override { spawned.push_back(position); }
    std::vector<engine::Vector3> spawned;
};

class TutorialSystemTest : public ::testing::Test, public progresstest::ProgressFixture {
protected:
    TutorialSystemTest() {
        container.Bind<TutorialService>().AsSingle();
        container.Bind<ITutorialBalls>().FromInstance(balls);
        container.Bind<TutorialConfig>().FromInstance(config);
        player = contexts.game.CreateEntity();
        player->isPlayer(true);
    }
    void StartIn(int zone, int level) {
        contexts.meta.ReplaceCurrentZone(zone, nullptr);
        contexts.meta.ReplaceCurrentLevel(level, nullptr);
        Start(systems);
    }
    void Frame() { Step(systems); }
    void EnterGameplay() {
        EnterState(GameState::Gameplay);
        Frame();
    }
    std::optional<TutorialStep> Showing() const {
        if (!contexts.meta.hasTutorialStep()) return std::nullopt;
        return contexts.meta.tutorialStep()->value;
    }
    bool Done(const char* key) { return Storage().GetBool(key); }
    void Move(float speed) {
        player->ReplaceMoving(speed);
        Frame();
    }
    void HoldBall() {
        player->ReplaceHands(contexts.game.CreateEntity());
        Frame();
    }
    // The magnet component goes on before the fired one, and both before the frame, so the systems
    // meet a finished throw. Without the magnet the shooting step stays open.
    void Throw(bool takenByMagnet) {
        GameEntity* ball = contexts.game.CreateEntity();
        if (takenByMagnet) ball->AddBasketMagneticBall(nullptr, engine::Vector3(0), player);
        ball->AddFiredBall(engine::Vector3(0), player);
        Frame();
    }
    // The strike is there for exactly one frame. It is removed without running another, so the
    // next Strike adds it anew.
    void Strike(bool success) {
        player->ReplaceStrikeAttack(success, engine::Vector3(0, 0, 1));
        Frame();
        player->RemoveStrikeAttack();
    }

    RecordingBalls balls;
    TutorialConfig config;
    GameEntity* player = nullptr;
    // Built before the constructor body makes its bindings, so it is given the contexts alone; the
    // bindings are in place by the time StartIn starts it.
    TutorialSystem systems{contexts};
};

TEST_F(TutorialSystemTest, AFreshPlayerGoesThroughMovingAndShootingInOrder) {
    StartIn(0, 0);
    EXPECT_TRUE(contexts.meta.isTutorial());
    EnterGameplay();
    EXPECT_EQ(Showing(), TutorialStep::DragToMove);
    Move(0); // standing still completes nothing
    EXPECT_EQ(Showing(), TutorialStep::DragToMove);
    Move(4);
    EXPECT_EQ(Showing(), std::nullopt);
    EXPECT_TRUE(Done("vlm.tutorialDragToMove"));
    HoldBall();
    EXPECT_EQ(Showing(), TutorialStep::SwipeToShoot);
    Throw(false); // not taken by the basket magnet
    EXPECT_EQ(Showing(), TutorialStep::SwipeToShoot);
    EXPECT_FALSE(Done("vlm.tutorialSwipeToShoot"));
    Throw(true);
    EXPECT_EQ(Showing(), std::nullopt);
    EXPECT_TRUE(Done("vlm.tutorialSwipeToShoot"));
    // Completed steps never come back.
    EnterState(GameState::GameOver);
    // Lets the systems run once in GameOver, so that the EnterGameplay below is a real re-entry.
    Frame();
    EnterGameplay();
    HoldBall();
    EXPECT_EQ(Showing(), std::nullopt);
}

// DragToMove isn't done when the ball is picked up, so two steps compete: the ball wins the
// display, yet moving still completes the hidden step. An action can thus store a step other than
// the one on screen.
TEST_F(TutorialSystemTest, PickingUpABallBeforeMovingReplacesDragToMove) {
    StartIn(0, 3);
    EnterGameplay();
    HoldBall();
    EXPECT_EQ(Showing(), TutorialStep::SwipeToShoot);
    Move(2); // moving completes DragToMove and hides whatever shows
    EXPECT_EQ(Showing(), std::nullopt);
    EXPECT_TRUE(Done("vlm.tutorialDragToMove"));
    EXPECT_FALSE(Done("vlm.tutorialSwipeToShoot"));
}

TEST_F(TutorialSystemTest, ZoneOneLevelZeroTeachesAttackingAndThenSetsUpTwoBalls) {
    engine::ScopedLogCapture log;
    StartIn(1, 0);
    EnterGameplay();
    EXPECT_EQ(Showing(), TutorialStep::SwipeToAttack);
    EXPECT_TRUE(log.Sink().Contains("Starting SwipeToAttack tutorial step!"));
    Move(3); // completes DragToMove, hides the attack step without completing it
    EXPECT_EQ(Showing(), std::nullopt);
    EXPECT_TRUE(Done("vlm.tutorialDragToMove"));
    EXPECT_FALSE(Done("vlm.tutorialSwipeToAttack"));
    EnterGameplay(); // it returns at the next entry
    EXPECT_EQ(Showing(), TutorialStep::SwipeToAttack);
    Strike(false);
    EXPECT_EQ(Showing(), TutorialStep::SwipeToAttack);
    Strike(true);
    EXPECT_TRUE(log.Sink().Contains("SWIPE TO ATTACK STEP COMPLETE!"));
    EXPECT_EQ(Showing(), std::nullopt);
    EXPECT_TRUE(Done("vlm.tutorialSwipeToAttack"));
    const std::vector<engine::Vector3> expected = {{-3, 0.99f, -1.86f}, {3, 0.99f, -1.86f}};
    // Compares the whole list, so the order, the positions and the count of two all matter.
    EXPECT_EQ(balls.spawned, expected);
    // Emptied so that the next comparison sees the balls of the coming entry alone, two and not
    // four.
    balls.spawned.clear();
    EnterGameplay(); // every later entry sets the two balls up
    EXPECT_EQ(balls.spawned, expected);
    EXPECT_EQ(Showing(), std::nullopt);
}

TEST_F(TutorialSystemTest, TheAttackStepWaitsWhileALevelIsRequestedOrLoading) {
    StartIn(1, 0);
    // Zone 1, level 0 would otherwise open with SwipeToAttack, as in the test above. The pending
    // request holds it back, and DragToMove, still not done, shows in its place.
    contexts.input.isLoadLevelRequest(true);
    EnterGameplay();
    EXPECT_EQ(Showing(), TutorialStep::DragToMove);
    EXPECT_TRUE(balls.spawned.empty());
}

TEST_F(TutorialSystemTest, TheBallCaptureStepRunsOnlyWhenSwitchedOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // The reset clears the entities of the previous pass, so the player has to be created
        // again before use. The stored keys are separate from the contexts, which is why both are
        // written again for each pass.
        contexts.Reset();
        player = contexts.game.CreateEntity();
        player->isPlayer(true);
        Storage().SetBool("vlm.tutorialDragToMove", true);
        Storage().SetBool("vlm.tutorialBallCapture", false);
        config.ballCaptureStep = on;
        // Each pass starts its own system after ballCaptureStep is set. EnterGameplay and Frame
        // step the fixture's systems, so this test calls EnterState and Step itself.
        TutorialSystem feature(contexts);
        contexts.meta.ReplaceCurrentZone(2, nullptr);
        contexts.meta.ReplaceCurrentLevel(1, nullptr);
        Start(feature);
        EnterState(GameState::Gameplay);
        Step(feature);
        EXPECT_EQ(Showing(), on ? std::optional(TutorialStep::BallCapture) : std::nullopt);
        GameEntity* enemy = contexts.game.CreateEntity();
        enemy->AddEnemy(EnemyState{}, nullptr, nullptr);
        enemy->AddPushed(PushedCause{});
        Step(feature);
        // The same push happens in both passes: with the switch on it stores the step as done,
        // with it off the key stays false.
        EXPECT_EQ(Storage().GetBool("vlm.tutorialBallCapture"), on);
        EXPECT_EQ(Showing(), std::nullopt);
    }
}

} // namespace
} // namespace Velmora
