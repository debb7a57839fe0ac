/*
 * Runs two identical physics scenes, one with the broadphase shortcut and one without, and
 * requires every ball to end at exactly the same place. Paddles are repositioned before each step
 * and push the balls, so a pair that is missed or added shows up in the final positions.
 */
#include "PhysicsTestSupport.h"

#include <cmath>

namespace physicstest {
namespace {

using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;

// One scene, made the same way twice: a heap of balls on a floor, and kinematic paddles (ragdoll bones
// and a character's capsule stand for them) sweeping through it on circles, far beyond their margin at
// every step, and through each other.
class SweptHeap : public PhysicsScene {
public:
    // Test declares this as pure virtual; the empty body lets the test create scenes as plain
    // objects, two at once.
    void TestBody() override {}

    explicit SweptHeap(bool shortcut) {
        // Set before any body exists, so no pair is found in the other mode.
        world.SetBroadphaseShortcut(shortcut);
        Floor();
        for (int i = 0; i < 12; ++i) {
            // Two layers of six: ball 7 is in column 1 of layer 1, at x = -2.05, y = 0.9, z = 0.3.
            auto& ball = Ball({-2.5f + 0.45f * static_cast<float>(i % 6), 0.3f + 0.6f * static_cast<float>(i / 6),
                               0.3f * static_cast<float>(i % 3)},
                              0.25f, "Ball" + std::to_string(i));
            balls.push_back(ball.GetComponent<Rigidbody>());
        }
        for (int i = 0; i < 8; ++i) {
            auto& paddle = engine.Scenes().CreateObject("Paddle" + std::to_string(i));
            paddle.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.6f, 0.3f});
            paddle.AddComponent<Rigidbody>().SetKinematic(true);
            paddles.push_back(&paddle);
        }
    }

    void Run(int steps) {
        for (int s = 0; s < steps; ++s) {
            for (std::size_t i = 0; i < paddles.size(); ++i) {
                float a = 0.09f * static_cast<float>(s) + 0.8f * static_cast<float>(i);
                // Paddles 3 and 7 have the largest radius, 1.65, and so move about 0.15 m per
                // step.
                float r = 0.6f + 0.35f * static_cast<float>(i % 4);
                paddles[i]->GetTransform().SetPosition({r * std::cos(a) - 1.2f, 0.35f, r * std::sin(a)});
            }
            Simulate(1);
        }
    }

    std::vector<Rigidbody*> balls;
    std::vector<SceneObject*> paddles;
};

TEST(PhysicsBroadphaseTest, KinematicBoxesFindTheSamePairsWithoutTheTreeWalk) {
    SweptHeap shortcut(true), bullet(false);
    std::vector<Vector3> start;
    for (Rigidbody* b : bullet.balls) start.push_back(b->GetTransform().Position());
    shortcut.Run(400);
    bullet.Run(400);
    float pushed = 0;
    for (std::size_t i = 0; i < bullet.balls.size(); ++i) {
        SCOPED_TRACE(bullet.balls[i]->GetSceneObject().Name());
        const auto& a = shortcut.balls[i]->GetTransform();
        const auto& b = bullet.balls[i]->GetTransform();
        // Exact equality is intended: a tolerance could hide a small difference in the contacts.
        EXPECT_EQ(a.Position(), b.Position()) << "to the last bit";
        EXPECT_EQ(a.Rotation(), b.Rotation());
        pushed = std::max(pushed, engine::math::Magnitude(b.Position() - start[i]));
    }
    // Without this, two scenes in which nothing was hit would also agree.
    EXPECT_GT(pushed, 1.0f) << "the paddles hit the balls";
}

} // namespace
} // namespace physicstest
