/*
 * Builds a jointed figure from a table of bones and checks it in three states: held in its pose
 * while kinematic, collapsing once the bodies turn dynamic, and frozen again where it lies. SetUp
 * creates the bones as a hierarchy in table order and keeps the bodies, joints and sockets in
 * lists that the tests loop over. GoLimp switches every body at once, and MaxSpeed and MaxJointGap
 * then sum up the figure's motion and whether it still holds together.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/scene/Layers.h"

namespace physicstest {
namespace {

using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;

struct BoneSpec {
    const char* name;
    const char* parent;   // null: the character root
    Vector3 position;     // world, standing pose
    engine::CapsuleDirection direction;
    float radius, height, mass;
    Vector3 anchor;       // local: where it hangs from its parent
    bool hinge;
};

// An 11-bone figure about 1.9 high, standing at the origin.
const std::vector<BoneSpec>& Skeleton() {
    using D = engine::CapsuleDirection;
    // A parent must be listed before its children, because SetUp finds it by name among the bones
    // already created. The lowest bones, the shins, end at 0.23 - 0.2 = 0.03, just clear of the
    // floor.
    static const std::vector<BoneSpec> bones = {
        {"Pelvis", nullptr, {0, 1.0f, 0}, D::Y, 0.15f, 0.3f, 3, {0, 0, 0}, false},
        {"Spine", "Pelvis", {0, 1.35f, 0}, D::Y, 0.15f, 0.5f, 3, {0, -0.25f, 0}, false},
        {"Head", "Spine", {0, 1.8f, 0}, D::Y, 0.12f, 0.24f, 1, {0, -0.12f, 0}, false},
        {"ArmL", "Spine", {-0.35f, 1.45f, 0}, D::X, 0.06f, 0.3f, 1, {0.15f, 0, 0}, false},
        {"ForearmL", "ArmL", {-0.67f, 1.45f, 0}, D::X, 0.05f, 0.3f, 1, {0.15f, 0, 0}, true},
        {"ArmR", "Spine", {0.35f, 1.45f, 0}, D::X, 0.06f, 0.3f, 1, {-0.15f, 0, 0}, false},
        {"ForearmR", "ArmR", {0.67f, 1.45f, 0}, D::X, 0.05f, 0.3f, 1, {-0.15f, 0, 0}, true},
        {"ThighL", "Pelvis", {-0.1f, 0.65f, 0}, D::Y, 0.07f, 0.4f, 1.5f, {0, 0.2f, 0}, false},
        {"ShinL", "ThighL", {-0.1f, 0.23f, 0}, D::Y, 0.06f, 0.4f, 1.5f, {0, 0.2f, 0}, true},
        {"ThighR", "Pelvis", {0.1f, 0.65f, 0}, D::Y, 0.07f, 0.4f, 1.5f, {0, 0.2f, 0}, false},
        {"ShinR", "ThighR", {0.1f, 0.23f, 0}, D::Y, 0.06f, 0.4f, 1.5f, {0, 0.2f, 0}, true},
    };
    return bones;
}

class PhysicsRagdollTest : public PhysicsScene {
protected:
    void SetUp() override {
        Floor(0);
        root = &engine.Scenes().CreateObject("Character");
        int ragdoll = engine::Layers::NameToLayer("Ragdoll");
        for (const BoneSpec& shape : Skeleton()) {
            SceneObject* parent = shape.parent ? engine.Scenes().Find(shape.parent) : root;
            auto& bone = engine.Scenes().CreateObject(shape.name, &parent->GetTransform());
            bone.SetLayer(ragdoll);
            // Set after the bone is attached to its parent, since the table gives world positions,
            // not offsets from the parent.
            bone.GetTransform().SetPosition(shape.position);
            auto& capsule = bone.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(shape.radius);
            capsule.SetHeight(shape.height);
            capsule.SetDirection(shape.direction);
            auto& body = bone.AddComponent<Rigidbody>();
            body.SetMass(shape.mass);
            body.SetKinematic(true); // animated until it goes limp
            bodies.push_back(&body);
            // The pelvis has a body but no joint, so 11 bodies go with 10 joints, and an index
            // into one list does not fit the other.
            if (!shape.parent) continue;
            engine::Joint* joint = nullptr;
            if (shape.hinge) {
                auto& hinge = bone.AddComponent<engine::HingeJoint>();
                hinge.useLimits = true;
                // The hinge may turn one way only, from the rest pose at 0 down to -120.
                hinge.minLimit = -120;
                hinge.maxLimit = 0;
                joint = &hinge;
            } else {
                joint = &bone.AddComponent<engine::CharacterJoint>();
            }
            joint->axis = shape.direction == engine::CapsuleDirection::X ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
            joint->anchor = shape.anchor;
            // The parent's body is already there, thanks to the table order.
            joint->SetConnectedBody(parent->GetComponent<Rigidbody>());
            joints.push_back(joint);
            // Where the parent holds the anchor, in its own space.
            Vector3 anchor = bone.GetTransform().TransformPoint(shape.anchor);
            // Recorded in the standing pose, where anchor and socket coincide. The head's anchor
            // is at height 1.8 - 0.12 = 1.68, which is 0.33 above the spine's centre. MaxJointGap
            // pairs sockets with joints by index, so each joint needs exactly one push to both
            // lists.
            sockets.push_back(parent->GetTransform().InverseTransformPoint(anchor));
        }
    }
    void GoLimp() {
        for (Rigidbody* b : bodies) b->SetKinematic(false);
    }
    float MaxSpeed() const {
        float speed = 0;
        for (Rigidbody* b : bodies) speed = std::max(speed, engine::math::Magnitude(b->Velocity()));
        return speed;
    }
    // Largest gap between a joint's anchor on the bone and its socket on the parent.
    float MaxJointGap() const {
        // Both points are carried along by their own bone, so they stay together only while the
        // joint holds; the result is the worst distance over all joints.
        float gap = 0;
        for (std::size_t i = 0; i < joints.size(); ++i) {
            const engine::Joint& j = *joints[i];
            Vector3 onBone = j.GetTransform().TransformPoint(j.anchor);
            Vector3 onParent = j.ConnectedBody()->GetTransform().TransformPoint(sockets[i]);
            gap = std::max(gap, engine::math::Distance(onBone, onParent));
        }
        return gap;
    }

    SceneObject* root = nullptr;
    std::vector<Rigidbody*> bodies;
    std::vector<engine::Joint*> joints;
    std::vector<Vector3> sockets;
};

TEST_F(PhysicsRagdollTest, StandsWhileKinematic) {
    ASSERT_EQ(bodies.size(), 11u);
    Simulate(25);
    // Gravity must not move kinematic bones, so the head is still at its authored height after
    // half a second.
    EXPECT_FLOAT_EQ(engine.Scenes().Find("Head")->GetTransform().Position().y, 1.8f);
    for (engine::Joint* j : joints) EXPECT_FALSE(j->IsConstraintActive()) << "resting between kinematic bones";
}

TEST_F(PhysicsRagdollTest, GoesLimpAndSettlesOnTheFloorInOnePiece) {
    Simulate(1);
    GoLimp();
    // Checked before the next step: switching the bodies is enough to make the joints active.
    for (engine::Joint* j : joints) EXPECT_TRUE(j->IsConstraintActive());
    // This has to follow GoLimp, as forces do not move a kinematic body. The pelvis is first in
    // the table, hence index 0.
    bodies[0]->AddForce({0, 0, 6}, engine::ForceMode::Impulse); // a knock to the pelvis

    Simulate(25);
    EXPECT_GT(MaxSpeed(), 0.5f) << "it is falling";

    // Six more seconds, enough for the fall to end and the bones to come to rest.
    Simulate(300);
    EXPECT_LT(engine.Scenes().Find("Head")->GetTransform().Position().y, 0.5f) << "lies down";
    for (Rigidbody* b : bodies) {
        // This looks at the bone's centre, with a small margin below the floor's top at 0.
        EXPECT_GT(b->GetTransform().Position().y, -0.05f) << b->GetSceneObject().Name() << " stays above the floor";
        EXPECT_LT(engine::math::Magnitude(b->Velocity()), 0.2f) << b->GetSceneObject().Name() << " settled";
    }
    EXPECT_LT(MaxJointGap(), 0.05f) << "the joints hold the bones together";
}

TEST_F(PhysicsRagdollTest, BonesSwitchBackToKinematicWhereTheyLie) {
    Simulate(1);
    GoLimp();
    Simulate(100);
    // Taken before the switch, so a jump caused by the switch itself would show as well as later
    // drift.
    Vector3 head = engine.Scenes().Find("Head")->GetTransform().Position();
    for (Rigidbody* b : bodies) b->SetKinematic(true);
    // For another second neither gravity nor speed left over from the fall may move the bones.
    Simulate(50);
    EXPECT_LT(engine::math::Distance(engine.Scenes().Find("Head")->GetTransform().Position(), head), 1e-4f);
}

} // namespace
} // namespace physicstest
