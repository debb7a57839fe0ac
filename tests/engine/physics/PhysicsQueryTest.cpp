/*
 * Checks ray and sphere queries against one fixed row of colliders: hit distances, layer masks,
 * trigger filtering, ordering and result limits. SetUp builds the row and steps the world once, so
 * the queries run on colliders that have already been through a step. Most tests then only ask
 * questions; the last one moves a collider and steps again before asking. The overlap cases are
 * rows of a table run through the same fixture.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Layers.h"

namespace physicstest {
namespace {

using engine::OverlapHit;
using engine::RaycastHit;
using engine::SceneObject;
using engine::Vector3;

// Keeps the order of the hits, so comparing the names also checks the sorting.
std::vector<std::string> Names(const std::vector<OverlapHit>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.object->Name());
    return names;
}

// A row of objects along +x on different layers: a floor below, two enemies, a trigger, a ball.
class PhysicsQueryTest : public PhysicsScene {
protected:
    void SetUp() override {
        // Looked up here and not in an initializer, because the name table is filled while the
        // base fixture creates its host.
        hitLayer = engine::Layers::NameToLayer("EnemyHit");
        Floor(0);
        enemyNear = &Enemy({2, 1, 0}, "EnemyNear");
        enemyFar = &Enemy({6, 1, 0}, "EnemyFar");
        TriggerBox({4, 1, 0}, {1, 2, 1}, "Zone").SetLayer(hitLayer);
        auto& ball = Ball({3, 1, 0}, 0.3f, "Ball");
        ball.SetLayer(engine::Layers::NameToLayer("Ball"));
        // A dynamic ball would start to fall in the step below and leave the row at height 1.
        ball.GetComponent<engine::Rigidbody>()->SetKinematic(true);
        Simulate(1);
    }
    SceneObject& Enemy(const Vector3& at, const std::string& name) {
        auto& enemy = engine.Scenes().CreateObject(name);
        enemy.SetLayer(hitLayer);
        enemy.GetTransform().SetPosition(at);
        auto& capsule = enemy.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(2);
        return enemy;
    }
    unsigned Mask(std::initializer_list<std::string_view> names) { return engine::Layers::GetMask(names); }

    int hitLayer = -1;
    SceneObject* enemyNear = nullptr;
    SceneObject* enemyFar = nullptr;
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestColliderOnTheMask) {
    RaycastHit hit;
    // The ray runs along the whole row; the nearest surface is EnemyNear's side at 2 - 0.4 = 1.6,
    // and its normal points back at the ray.
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {1, 0, 0}, 100, ~0u, hit));
    EXPECT_EQ(hit.object, enemyNear);
    EXPECT_NEAR(hit.distance, 1.6f, 5e-3f);
    EXPECT_NEAR(hit.point.x, 1.6f, 5e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    // The mask lets the ray pass through EnemyNear to reach the ball, which has a body, unlike the
    // enemies.
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {1, 0, 0}, 100, Mask({"Ball"}), hit));
    EXPECT_EQ(hit.object->Name(), "Ball");
    EXPECT_NE(hit.rigidbody, nullptr);

    EXPECT_FALSE(world.Raycast({0, 1, 0}, {1, 0, 0}, 1.5f, ~0u, hit)) << "beyond maxDistance";
    EXPECT_FALSE(world.Raycast({0, 1, 0}, {0, 1, 0}, 100, ~0u, hit)) << "nothing above";
}

TEST_F(PhysicsQueryTest, GroundProbeOnTheFloorLayer) {
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({2, 5, 0}, {0, -1, 0}, 10, Mask({"Floor"}), hit)) << "the enemy in the way is skipped";
    EXPECT_EQ(hit.object->Name(), "Floor");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    // The floor is 5 below the start, so a ray of 4.5 ends half a unit above it.
    EXPECT_FALSE(world.Raycast({2, 5, 0}, {0, -1, 0}, 4.5f, Mask({"Floor"}), hit)) << "too short";
}

TEST_F(PhysicsQueryTest, RaycastSeesTriggersOnlyWhenAsked) {
    RaycastHit hit;
    // The zone is on the masked layer, so it is the trigger flag and not the mask that hides it
    // here.
    EXPECT_FALSE(world.Raycast({4, 5, 0}, {0, -1, 0}, 10, 1u << hitLayer, hit));
    ASSERT_TRUE(world.Raycast({4, 5, 0}, {0, -1, 0}, 10, 1u << hitLayer, hit, true));
    EXPECT_EQ(hit.object->Name(), "Zone");
}

struct OverlapCase {
    const char* name;
    float radius;
    const char* layer; // null: every layer
    bool triggers;
    std::size_t maxResults;
    std::vector<std::string> expected; // nearest first
};

// The scene fixture already derives from Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class PhysicsOverlapSphereTest : public PhysicsQueryTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(PhysicsOverlapSphereTest, FiltersAndOrdersItsResults) {
    const OverlapCase& c = GetParam();
    unsigned mask = c.layer ? Mask({c.layer}) : ~0u;
    std::vector<OverlapHit> hits;
    std::size_t n = world.OverlapSphere({0, 1, 0}, c.radius, mask, c.triggers, c.maxResults, hits);
    EXPECT_EQ(n, hits.size());
    EXPECT_EQ(Names(hits), c.expected);
    for (const auto& h : hits) EXPECT_EQ(h.collider->GetSceneObject().Name(), h.object->Name());
}

// Measured from (0, 1, 0) to the nearest surface, the floor is 1 away, EnemyNear 1.6, the ball
// 2.7, the zone 3.5 and EnemyFar 5.6. Radius 2 therefore keeps only EnemyNear on the hit layer,
// and radius 3 on every layer gives floor, enemy, ball in that order.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsOverlapSphereTest,
    ::testing::Values(
        OverlapCase{"HitLayerWithTriggers", 15, "EnemyHit", true, 5, {"EnemyNear", "Zone", "EnemyFar"}},
        OverlapCase{"HitLayerWithoutTriggers", 15, "EnemyHit", false, 5, {"EnemyNear", "EnemyFar"}},
        OverlapCase{"MaxResultsKeepsTheNearest", 15, "EnemyHit", true, 2, {"EnemyNear", "Zone"}},
        OverlapCase{"RadiusLimits", 2, "EnemyHit", true, 5, {"EnemyNear"}},
        OverlapCase{"BallLayerOnly", 15, "Ball", true, 5, {"Ball"}},
        OverlapCase{"EveryLayer", 3, nullptr, false, 10, {"Floor", "EnemyNear", "Ball"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PhysicsQueryTest, StaticCollidersFollowTheirTransformsAtTheNextStep) {
    // The capsule now spans x from 0.1 to 0.9, inside the query radius of 1, while EnemyNear at
    // 1.6 stays outside.
    enemyFar->GetTransform().SetPosition({0.5f, 1, 0});
    Simulate(1);
    std::vector<OverlapHit> hits;
    world.OverlapSphere({0, 1, 0}, 1, 1u << hitLayer, false, 5, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"EnemyFar"}));
}

} // namespace
} // namespace physicstest
