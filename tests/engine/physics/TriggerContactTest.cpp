#include "PhysicsTestSupport.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Layers.h"

namespace physicstest {
namespace {

using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;
using Events = std::vector<std::string>;

// A ball flying along +x through a trigger box at the origin; both record their callbacks.
class PhysicsTriggerContactTest : public PhysicsScene {
protected:
    void SetUp() override {
        // The box spans -0.5 to 0.5 along x, so the ball of radius 0.25 overlaps it while its
        // centre is within 0.75 of the origin. It starts outside.
        volume = &TriggerBox({0, 0, 0}, {1, 1, 1}, "Volume");
        volumeLog = &volume->AddComponent<ContactRecorder>();
        ball = &Ball({-2, 0, 0}, 0.25f, "Ball");
        ballLog = &ball->AddComponent<ContactRecorder>();
        body = ball->GetComponent<Rigidbody>();
        // Without gravity the ball stays where StepAt puts it.
        body->SetUseGravity(false);
    }
    // Places the ball and lets one step see it there.
    void StepAt(float x) {
        ball->GetTransform().SetPosition({x, 0, 0});
        Simulate(1);
    }

    // The scene owns these objects. A test that destroys the ball must not use ball, body or
    // ballLog afterwards.
    SceneObject* volume = nullptr;
    SceneObject* ball = nullptr;
    Rigidbody* body = nullptr;
    ContactRecorder* volumeLog = nullptr;
    ContactRecorder* ballLog = nullptr;
};

TEST_F(PhysicsTriggerContactTest, EnterStayExitReachBothSidesDuringSimulate) {
    // Stays are recorded on the volume only, so the ball's empty log shows that they are off
    // unless asked for.
    volumeLog->recordStay = true;
    StepAt(-2);
    EXPECT_TRUE(volumeLog->events.empty());
    StepAt(0);
    EXPECT_EQ(volumeLog->Take(), (Events{"Enter:Ball"}));
    EXPECT_EQ(ballLog->Take(), (Events{"Enter:Volume"}));
    StepAt(0.2f);
    StepAt(0.4f);
    EXPECT_EQ(volumeLog->Take(), (Events{"Stay:Ball", "Stay:Ball"})) << "a stay at every step while overlapping";
    EXPECT_TRUE(ballLog->Take().empty()) << "stays only where asked";
    StepAt(2);
    EXPECT_EQ(volumeLog->Take(), (Events{"Exit:Ball"}));
    EXPECT_EQ(ballLog->Take(), (Events{"Exit:Volume"}));
    // A second step outside shows that the exit is reported once.
    StepAt(2.5f);
    EXPECT_TRUE(volumeLog->events.empty());
    EXPECT_TRUE(volumeLog->allInsideSimulate && ballLog->allInsideSimulate);
}

TEST_F(PhysicsTriggerContactTest, ContactIsFoundAtThePoseAfterTheStep) {
    // 0.5 units short of touching; one step at 50 units per second carries it in.
    ball->GetTransform().SetPosition({-1.25f, 0, 0});
    // One step moves the ball by 50 * 0.02 = 1, from -1.25 to -0.25. A search at the pose before
    // the step would find nothing.
    body->SetVelocity({50, 0, 0});
    Simulate(1);
    EXPECT_EQ(volumeLog->Take(), (Events{"Enter:Ball"}));
}

// A body of one off-centre collider (the shape of a ragdoll bone) touches where its collider is, turned
// with the body, not where the body's origin is.
TEST_F(PhysicsTriggerContactTest, AnOffCentreColliderTouchesWhereItIs) {
    ball->GetComponent<engine::SphereCollider>()->SetCenter({1, 0, 0});
    body->SetKinematic(true);
    struct Case {
        float x;
        float yaw;
        bool touches;
    };
    const Case cases[] = {{0, 0, false}, {-1.6f, 0, true}, {0.6f, 180, true}, {-1.6f, 180, false}, {0, 90, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin at x " << c.x << ", turned " << c.yaw);
        ball->GetTransform().SetRotation(engine::math::Euler(0, c.yaw, 0));
        StepAt(-5);
        volumeLog->Take();
        StepAt(c.x);
        EXPECT_EQ(volumeLog->Take(), c.touches ? Events{"Enter:Ball"} : Events{});
        StepAt(-5);
        EXPECT_EQ(volumeLog->Take(), c.touches ? Events{"Exit:Ball"} : Events{});
    }
}

TEST_F(PhysicsTriggerContactTest, BodylessPairsAndFilteredLayersReportNothing) {
    // A static collider in a static trigger: neither has a body.
    Wall({0, 0, 0}, {0.2f, 0.2f, 0.2f}, "Post");
    // A ball on a layer the matrix keeps apart from the volume's.
    auto& ghost = Ball({0.3f, 0, 0}, 0.2f, "Ghost");
    ghost.GetComponent<Rigidbody>()->SetUseGravity(false);
    // Layers are changed on objects already in the world, so the change has to reach their
    // existing colliders.
    ghost.SetLayer(engine::Layers::NameToLayer("Ghost"));
    volume->SetLayer(engine::Layers::NameToLayer("Ball"));
    ball->SetLayer(engine::Layers::NameToLayer("Ball"));
    StepAt(0);
    // The single event settles all three overlaps: the ball is reported, while the post and the
    // ghost are not.
    EXPECT_EQ(volumeLog->Take(), (Events{"Enter:Ball"}));
}

TEST_F(PhysicsTriggerContactTest, ChildColliderReportsToItsOwnObject) {
    // A character: the body on the root, the detector volume on a child.
    auto& character = Ball({5, 0, 0}, 0.25f, "Character");
    character.GetComponent<Rigidbody>()->SetKinematic(true);
    auto& rootLog = character.AddComponent<ContactRecorder>();
    auto& detector = TriggerBox({5, 0, 0}, {1, 1, 1}, "Detector");
    // Parenting puts the detector's collider under the character's body. Without that body the
    // pair would be two static colliders and report nothing.
    detector.GetTransform().SetParent(&character.GetTransform());
    auto& detectorLog = detector.AddComponent<ContactRecorder>();
    // The wall starts at x = 5.45, just inside the detector's edge at 5.5 but beyond the
    // character's own sphere, which ends at 5.25.
    auto& loose = Wall({5.6f, 0, 0}, {0.3f, 0.3f, 0.3f}, "LooseBall");
    auto& looseLog = loose.AddComponent<ContactRecorder>();

    Simulate(1);
    EXPECT_EQ(detectorLog.Take(), (Events{"Enter:LooseBall"})) << "the child has a body above it";
    EXPECT_EQ(looseLog.Take(), (Events{"Enter:Detector"}));
    EXPECT_TRUE(rootLog.events.empty()) << "the body's object is not the collider's object";
}

TEST_F(PhysicsTriggerContactTest, PartsOfOneBodyDoNotTriggerEachOther) {
    auto& own = volume->AddComponent<Rigidbody>();
    own.SetKinematic(true);
    // The sphere sits at the centre of the box on the same object, so it would enter the trigger
    // if it did not share its body.
    auto& solid = volume->AddComponent<engine::SphereCollider>();
    solid.SetRadius(0.2f);
    // Keeps the ball outside, so an event in the log could come only from the two parts.
    StepAt(-2);
    EXPECT_TRUE(volumeLog->events.empty());
}

// A pair's test is kept between steps; a body whose shape is rebuilt inside the volume (a collider added,
// then resized: a compound of another size each time) is tested with its new shape. Each collider of the
// body has its own contact.
TEST_F(PhysicsTriggerContactTest, ABodyRebuiltInsideIsTestedWithItsNewShape) {
    StepAt(0);
    EXPECT_EQ(volumeLog->Take(), (Events{"Enter:Ball"}));
    auto& extra = ball->AddComponent<engine::SphereCollider>();
    extra.SetCenter({0, 0, 0.3f});
    extra.SetRadius(0.05f);
    Simulate(2);
    EXPECT_EQ(volumeLog->Take(), (Events{"Enter:Ball"})) << "the added sphere";
    // 0.9 m out only the extra sphere could reach in: at 0.05 m it does not, grown to 0.2 m it does.
    ball->GetTransform().SetPosition({0, 0, -0.9f});
    Simulate(1);
    EXPECT_EQ(volumeLog->Take(), (Events{"Exit:Ball", "Exit:Ball"}));
    extra.SetRadius(0.2f);
    Simulate(1);
    EXPECT_EQ(volumeLog->Take(), (Events{"Enter:Ball"}));
    engine.Scenes().DestroyImmediate(extra);
    EXPECT_EQ(volumeLog->Take(), (Events{"Exit:Ball"}));
    Simulate(2);
    EXPECT_TRUE(volumeLog->Take().empty());
}

// Every way a contact can end early; each ends it with an exit at once (inside that call).
struct EndCase {
    const char* name;
    std::function<void(engine::Engine&, SceneObject& ball)> end;
    bool ballHearsIt; // the ball's own behaviours still run
};

class PhysicsContactEndTest : public PhysicsTriggerContactTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PhysicsContactEndTest, EndsWithAnExitToTheOtherSide) {
    Events ballEvents;
    // The ball's events go to a local list because some cases destroy the ball together with its
    // recorder.
    ballLog->sink = &ballEvents;
    StepAt(0);
    volumeLog->Take();
    ballEvents.clear();
    // No step runs before the checks below, so the exits must be delivered inside this call.
    GetParam().end(engine, *ball);
    EXPECT_EQ(volumeLog->Take(), (Events{"Exit:Ball"}));
    EXPECT_EQ(ballEvents, GetParam().ballHearsIt ? Events{"Exit:Volume"} : Events{});
    EXPECT_EQ(world.ContactCount(), 0u);
    Simulate(2);
    EXPECT_TRUE(volumeLog->Take().empty()) << "no second exit";
}

// The ball hears the exit only when just its collider goes; a deactivated or destroyed object gets
// no callback.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsContactEndTest,
    ::testing::Values(
        EndCase{"DisableCollider", [](engine::Engine&, SceneObject& b) { b.GetComponent<engine::Collider>()->SetEnabled(false); }, true},
        EndCase{"Deactivate", [](engine::Engine&, SceneObject& b) { b.SetActive(false); }, false},
        EndCase{"DestroyImmediate", [](engine::Engine& e, SceneObject& b) { e.Scenes().DestroyImmediate(b); }, false},
        EndCase{"DestroyCollider", [](engine::Engine& e, SceneObject& b) { e.Scenes().DestroyImmediate(*b.GetComponent<engine::Collider>()); }, true}),
    [](const auto& test) { return std::string(test.param.name); });

// A behaviour without trigger callbacks, as most of a character's are.
class Quiet : public engine::Behaviour {};

// A pair that no behaviour on either side can hear is not looked for, once every behaviour there has shown
// that it lacks the three callbacks; a listener that joins while they overlap hears an Enter first.
TEST_F(PhysicsTriggerContactTest, APairNoOneCanHearIsNotLookedFor) {
    engine.Scenes().DestroyImmediate(*volumeLog);
    engine.Scenes().DestroyImmediate(*ballLog);
    ball->AddComponent<Quiet>();
    StepAt(0);
    StepAt(0.1f);
    EXPECT_EQ(world.ContactCount(), 1u) << "the quiet behaviour has not shown yet that it has no exit";
    StepAt(2);
    StepAt(0);
    EXPECT_EQ(world.ContactCount(), 0u) << "each side known deaf";
    auto& late = volume->AddComponent<ContactRecorder>();
    late.recordStay = true;
    Simulate(1);
    EXPECT_EQ(late.Take(), (Events{"Enter:Ball"}));
    Simulate(1);
    EXPECT_EQ(late.Take(), (Events{"Stay:Ball"}));
}

TEST_F(PhysicsTriggerContactTest, AnIgnoredPairEndsWithItsExitsUntilAColliderLeavesTheWorld) {
    auto* volumeCollider = volume->GetComponent<engine::Collider>();
    auto* ballCollider = ball->GetComponent<engine::Collider>();
    StepAt(0);
    volumeLog->Take();
    ballLog->Take();
    world.IgnoreCollision(*ballCollider, *volumeCollider);
    Simulate(1);
    EXPECT_EQ(volumeLog->Take(), (Events{"Exit:Ball"}));
    EXPECT_EQ(ballLog->Take(), (Events{"Exit:Volume"}));
    StepAt(0.1f);
    EXPECT_TRUE(volumeLog->events.empty() && ballLog->events.empty());
    EXPECT_EQ(world.ContactCount(), 0u);
    // Leaving the world forgets; so does either side's record going with its partner still there.
    ballCollider->SetEnabled(false);
    ballCollider->SetEnabled(true);
    Simulate(1);
    EXPECT_EQ(volumeLog->Take(), (Events{"Enter:Ball"}));
    world.IgnoreCollision(*volumeCollider, *ballCollider);
    Simulate(1);
    EXPECT_EQ(volumeLog->Take(), (Events{"Exit:Ball"}));
    engine.Scenes().DestroyImmediate(*volumeCollider); // the ball's list must not keep the dead record
    auto& second = TriggerBox({0, 0, 0}, {1, 1, 1}, "Second");
    auto& secondLog = second.AddComponent<ContactRecorder>();
    Simulate(1);
    EXPECT_EQ(secondLog.Take(), (Events{"Enter:Ball"}));
}

TEST_F(PhysicsTriggerContactTest, ReenablingStartsANewContact) {
    StepAt(0);
    // Off and on again with no step between: the old contact must end here, so that the next step
    // reports an enter rather than a stay.
    ball->SetActive(false);
    ball->SetActive(true);
    // Drops the first enter and the exit.
    volumeLog->Take();
    Simulate(1);
    EXPECT_EQ(volumeLog->Take(), (Events{"Enter:Ball"}));
}

// Destroys the other side from inside its own callback.
class Destroyer : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override { GetEngine().Scenes().DestroyImmediate(other.GetSceneObject()); }
};

TEST_F(PhysicsTriggerContactTest, CallbacksMayDestroyTheOtherCollider) {
    volume->AddComponent<Destroyer>();
    // A second ball inside the volume, so the step has another contact to handle when the first
    // callback destroys its object.
    auto& second = Ball({0.1f, 0, 0}, 0.1f, "Second");
    second.GetComponent<Rigidbody>()->SetUseGravity(false);
    StepAt(0);
    EXPECT_EQ(world.ContactCount(), 0u);
    EXPECT_EQ(engine.Scenes().Find("Ball"), nullptr);
    EXPECT_EQ(engine.Scenes().Find("Second"), nullptr);
}

TEST_F(PhysicsTriggerContactTest, ControllerCountsAsABody) {
    auto& player = engine.Scenes().CreateObject("Player");
    player.GetTransform().SetPosition({5, 0, 0});
    // The player has no Rigidbody and the pickup is static, so the enter depends on the controller
    // alone.
    auto& controller = player.AddComponent<engine::CharacterController>();
    controller.SetHeight(1);
    controller.SetRadius(0.3f);
    auto& pickup = TriggerBox({5, 0, 0}, {0.5f, 0.5f, 0.5f}, "Pickup");
    auto& pickupLog = pickup.AddComponent<ContactRecorder>();
    Simulate(1);
    EXPECT_EQ(pickupLog.Take(), (Events{"Enter:Player"}));
    // Disabling ends the contact at once, with no further step.
    controller.SetEnabled(false);
    EXPECT_EQ(pickupLog.Take(), (Events{"Exit:Player"}));
}

} // namespace
} // namespace physicstest
