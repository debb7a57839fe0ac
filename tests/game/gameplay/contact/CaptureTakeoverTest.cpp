// The capture takeover: switched off by the shipped control configuration and on in variant B, and
// with it on, a detector touching the opponent fills the progress of the opponent's ball one fixed
// step at a time; leaving, striking, the attack tutorial step or another game state stops it.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/data/AssetDatabase.h"
#include "engine/host/HeadlessHost.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/boot/GameApplication.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/ecs/binding/CollisionEventType.h"
#include "game/shared/GameState.h"
#include "game/gameplay/enemy/EnemyState.h"
#include "game/gameplay/movement/MovementConfig.h"
#include "game/gameplay/takeover/BallCaptureTakeoverSystem.h"
#include "game/gameplay/takeover/TakeoverConfig.h"
#include "game/shared/TutorialStep.h"
#include "game/services/abtest/ABTestConfigMap.h"
#include "game/services/abtest/ConfigVariant.h"
#include "game/services/abtest/GameConfiguration.h"

namespace {

using namespace Velmora;

// Evaluated as the argument of the fixture's host, so the game types are registered before the
// engine is built and before a test loads a configuration asset.
engine::EngineConfig Config() {
    RegisterGameTypesOnce();
    engine::EngineConfig c;
    c.dataRoot = VELMORA_DATA_DIR;
    return c;
}

// Progress never reaches the capture here: nothing is made.
class NoPool final : public IObjectPoolService {
public:
    engine::SceneObject& Create(const std::shared_ptr<engine::Template>&, const engine::Vector3&,
                                const engine::Quaternion&) override {
        // Should progress ever reach the capture, the exception fails the test instead of handing
        // back a made-up object.
        throw std::logic_error("pool");
    }
    engine::SceneObject& Create(const std::shared_ptr<engine::Template>&) override { throw std::logic_error("pool"); }
    void Destroy(engine::SceneObject&) override {}
    void Prewarm(const std::shared_ptr<engine::Template>&, int) override {}
    void Clear() override {}
    void Clean() override {}
};

class CaptureTakeoverTest : public ::testing::Test {
protected:
    // The host must stay declared above the engine reference: members are initialised in
    // declaration order, and the reference is taken from the host.
    engine::HeadlessHost host{Config(), 1.0 / 60};
    engine::Engine& engine = host.GetEngine();

    // Builds the configuration from a local copy of the shipped map, so forcing variant B leaves
    // the loaded asset unchanged for the next call. Without forcing, the copy's forced variant
    // stays at its default, whatever the asset holds. The result is null when no game
    // configuration comes out, so callers assert on it before dereferencing.
    std::shared_ptr<TakeoverConfig> Shipped(bool variantB) {
        auto map = engine.Assets().Load<ABTestConfigMap>("ABTestConfigMap");
        ABTestConfigMap copy;
        copy.defaultConfig = map->defaultConfig;
        copy.variants = map->variants;
        if (variantB) copy.forcedVariant = engine.Assets().Load<ConfigVariant>("VariantB");
        auto config = copy.GetGameConfiguration();
        return config ? config->GetConfig<TakeoverConfig>() : nullptr;
    }
};

TEST_F(CaptureTakeoverTest, OffInTheControlConfigurationOnInVariantB) {
    const auto control = Shipped(false);
    const auto variantB = Shipped(true);
    ASSERT_TRUE(control && variantB);
    EXPECT_FALSE(control->captureTakeover);
    EXPECT_TRUE(variantB->captureTakeover);
}

// Each step sends one contact event and then checks the total progress, not the increase. In the
// variant B case, Enter, Stay, Stay expect 0.02, 0.04 and 0.06 times the capture multiplier; Exit
// drops the total to 0, and the next Enter starts again at 0.02 times it. The other cases expect 0
// throughout, each with a single reason for the contact not to count.
TEST_F(CaptureTakeoverTest, ContactFillsTheProgressOnlyWithTheSwitchOnAndWhileItLasts) {
    struct Step {
        CollisionEventType type;
        float expected; // in fixed steps
    };
    struct Case {
        const char* name;
        bool variantB;
        bool striking;
        bool attackTutorialStep;
        GameState state;
        std::vector<Step> steps;
    } cases[] = {
        {"control", false, false, false, GameState::Gameplay,
         {{CollisionEventType::Enter, 0}, {CollisionEventType::Stay, 0}}},
        {"variant B", true, false, false, GameState::Gameplay,
         {{CollisionEventType::Enter, 1}, {CollisionEventType::Stay, 2}, {CollisionEventType::Stay, 3},
          {CollisionEventType::Exit, 0}, {CollisionEventType::Enter, 1}}},
        {"striking", true, true, false, GameState::Gameplay,
         {{CollisionEventType::Enter, 0}, {CollisionEventType::Stay, 0}}},
        {"attack tutorial", true, false, true, GameState::Gameplay, {{CollisionEventType::Stay, 0}}},
        {"game over", true, false, false, GameState::GameOver, {{CollisionEventType::Stay, 0}}},
    };
    for (const Case& c : cases) {
        // Fresh contexts for each case, so no progress, strike or tutorial step carries over from
        // the one before.
        Contexts contexts;
        contexts.meta.SetGameState(c.state, GameState::Gameplay);
        if (c.attackTutorialStep) contexts.meta.SetTutorialStep(TutorialStep::SwipeToAttack);
        MovementConfig movement;
        FrameTimer timer(engine.GetTime());
        // Set by hand so the expected values rest on a known step of 0.02 s, independent of the
        // 1/60 given to the host.
        timer.FixedStep = 0.02f;
        NoPool pool;
        // The configuration, timer and pool are declared before the system and so are destroyed
        // after it, which keeps them valid for any reference Init stores.
        auto takeover = Shipped(c.variantB);
        ASSERT_TRUE(takeover);
        BallCaptureTakeoverSystem system(contexts);
        system.Init(*takeover, movement, timer, pool);

        GameEntity* ball = contexts.game.CreateEntity();
        ball->AddTakeoverBall(0);
        GameEntity* enemy = contexts.game.CreateEntity();
        enemy->AddEnemy(EnemyState::Idle, nullptr, nullptr);
        // The opponent holds the ball whose progress is measured, while the player below starts
        // with empty hands and an empty stack.
        enemy->AddHands(ball);
        GameEntity* player = contexts.game.CreateEntity();
        player->AddHands(nullptr);
        player->AddBallStack({});
        // Only the presence of the strike component separates this case from plain variant B,
        // where the same Enter and Stay would fill the progress.
        if (c.striking) player->AddStrikeAttack(false, engine::Vector3(0));

        for (const Step& s : c.steps) {
            InputEntity* contact = contexts.input.CreateEntity();
            // The player's side comes first and the opponent second, as when the player's detector
            // reports the touch.
            contact->AddTrigger(player, enemy, s.type);
            // Called through the reactive base class to reach its Execute without arguments, which
            // runs the system once for this step's contact.
            static_cast<ecs::ReactiveSystem<InputEntity>&>(system).Execute();
            // Removed before the next step, so each run has just its own contact to handle.
            contact->Destroy();
            // The multiplier is read from the same default movement configuration that was given
            // to Init, so the expectation follows if that default changes.
            EXPECT_NEAR(ball->takeoverBall()->takeoverProgress, s.expected * 0.02f * movement.ballCaptureTimeMultiplier, 1e-5)
                << c.name;
        }
    }
}

} // namespace
