/*
 * Loads authored scenes from the test data and checks that their components carry the authored
 * values and work together once simulated, and that a bad field stops the load with a helpful
 * error. SetUp registers the component types before any load, because scene data refers to
 * components by type name.
 */
#include "PhysicsTestSupport.h"

#include "engine/data/DataError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/SceneManager.h"

namespace physicstest {
namespace {

class PhysicsDataTest : public PhysicsScene {
protected:
    void SetUp() override {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterPhysicsTypes(types);
        engine::RegisterNavigationTypes(types);
        // The recorder is defined by the tests, not the engine, so it needs its own registration
        // before a scene can use it.
        types.Component<ContactRecorder>("ContactRecorder");
    }
};

TEST_F(PhysicsDataTest, AuthoredSceneLoadsAndPlays) {
    engine.Scenes().LoadNow("Field");
    auto* ball = engine.Scenes().Find("Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->GetComponent<engine::SphereCollider>()->Radius(), 0.25f);
    EXPECT_EQ(ball->GetComponent<engine::Rigidbody>()->DetectionMode(), engine::CollisionDetectionMode::Continuous);
    auto* hinge = engine.Scenes().Find("Forearm")->GetComponent<engine::HingeJoint>();
    // Compares pointers: the authored reference must lead to the very body on "Arm" in this scene.
    EXPECT_EQ(hinge->ConnectedBody(), engine.Scenes().Find("Arm")->GetComponent<engine::Rigidbody>());
    ASSERT_TRUE(engine.GetModule<engine::NavMesh>().IsBuilt()) << "the level's surface built the mesh on load";

    auto* goal = engine.Scenes().Find("Goal")->GetComponent<ContactRecorder>();
    Simulate(100);
    // One Enter and no Exit means that the ball went in once and is still inside after 2 s.
    EXPECT_EQ(goal->Take(), (std::vector<std::string>{"Enter:Ball"}));
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.25f, 0.03f);
    EXPECT_TRUE(hinge->IsConstraintActive());
    EXPECT_LT(engine.Scenes().Find("Forearm")->GetTransform().Position().y, 0.9f) << "hangs from the elbow";

    auto* walker = engine.Scenes().Find("Walker")->GetComponent<engine::NavMeshAgent>();
    EXPECT_FLOAT_EQ(walker->speed, 5);
    EXPECT_TRUE(walker->SetDestination({5, 0, -5}));
}

TEST_F(PhysicsDataTest, BadFieldNamesTheFileAndTheField) {
    try {
        engine.Scenes().LoadNow("BadCollider");
        // Reached only if the load did not throw.
        FAIL() << "the scene loaded";
    } catch (const engine::DataError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("BadCollider.json"), std::string::npos) << what;
        EXPECT_NE(what.find("radius"), std::string::npos) << what;
    }
    // A failed load must not leave colliders of a half-built scene in the world.
    EXPECT_EQ(world.ColliderCount(), 0u);
}

} // namespace
} // namespace physicstest
