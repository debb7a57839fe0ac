/*
 * Checks how transforms place objects in a scene graph, and the vector and rotation helpers that
 * placement rests on. The transform tests create objects through the scene manager of a headless
 * engine, link them with SetParent, and compare world and local values with hand-worked numbers or
 * with a fresh composition of the local values. The cache tests read a transform first and change
 * something afterwards, because a stale world value can only show in that order. The deep chain
 * repeats the walks over 100,000 levels. The maths tests at the end need no engine.
 */
#include <cstdint>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "EngineTestSupport.h"
#include "engine/core/Assert.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace enginetest;
using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

namespace {

// Compares each component with an absolute tolerance. The EXPECT form does not stop the test, so
// one failure still reports the other components.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Member order matters here: the host must exist before the engine reference is taken from it, and
// the engine before the two objects are created. Both transforms are references to objects the
// scene holds, so they are valid only while the host lives.
class TransformTest : public ::testing::Test {
protected:
    engine::HeadlessHost host{TestConfig()};
    engine::Engine& engine = host.GetEngine();
    engine::Transform& parent = engine.Scenes().CreateObject("Parent").GetTransform();
    engine::Transform& child = engine.Scenes().CreateObject("Child").GetTransform();

    // The parent gets an offset, a turn and a scale at once, so a conversion that drops one of
    // them or applies them in the wrong order gives a different number. The child is still a root
    // here; each test that needs the link makes it itself.
    void SetUp() override {
        parent.SetPosition({10, 0, 0});
        parent.SetRotation(math::Euler(0, 90, 0));
        parent.SetLocalScale({2, 2, 2});
        child.SetPosition({0, 1, 5});
    }
};

TEST_F(TransformTest, SetParentKeepingWorldPlacement) {
    child.SetParent(&parent, true);
    ExpectNear(child.Position(), {0, 1, 5});
    // The parent is scaled by 2, so keeping a world scale of 1 means the child's local scale has
    // become 0.5.
    ExpectNear(child.LossyScale(), {1, 1, 1});
    // +90 about Y takes +Z to +X: the world point (0,1,5) is local (-2.5, 0.5, -5) of the parent.
    ExpectNear(child.LocalPosition(), {-2.5f, 0.5f, -5.0f});
    // The local values now hold the link: moving the parent by 10 along X carries the child from
    // (0,1,5) to (10,1,5).
    parent.SetPosition({20, 0, 0});
    ExpectNear(child.Position(), {10, 1, 5});
}

TEST_F(TransformTest, SetParentKeepingLocalValues) {
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {0, 1, 5});
    // Local (0,1,5) scaled by 2 and turned +90 about Y: (10,2,0) from the parent at (10,0,0).
    ExpectNear(child.Position(), {20, 2, 0});
    // The child has no rotation of its own, so its forward is the parent's, +Z turned to +X.
    ExpectNear(child.Forward(), {1, 0, 0});
    // Detaching with the world placement kept must write (20,2,0) into the local position, since a
    // root has no parent to supply the offset. The object also has to stay in the scene it was in.
    child.SetParent(nullptr, true);
    ExpectNear(child.Position(), {20, 2, 0});
    EXPECT_EQ(child.GetSceneObject().GetScene(), parent.GetSceneObject().GetScene());
}

TEST_F(TransformTest, PointsAndDirections) {
    // The point is scaled to (0,0,2), turned to (2,0,0) and then moved by (10,0,0), which gives
    // (12,0,0).
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction is only rotated and keeps its length of 1, while a vector on the next line is
    // also scaled to 2. Neither picks up the parent's position.
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, FindByPathAndSiblingOrder) {
    child.SetParent(&parent);
    auto& hand = engine.Scenes().CreateObject("Hand", &child).GetTransform();
    // Find follows a path of names separated by slashes, starting below the transform it is called
    // on, and yields null when a step is absent. FindDeep needs just the name and here reaches a
    // grandchild.
    EXPECT_EQ(parent.Find("Child/Hand"), &hand);
    EXPECT_EQ(parent.Find("Child/Foot"), nullptr);
    EXPECT_EQ(parent.FindDeep("Hand"), &hand);
    auto& second = engine.Scenes().CreateObject("Second", &parent).GetTransform();
    // Second was added after the child; moving it to index 0 pushes the child from 0 to 1.
    second.SetSiblingIndex(0);
    EXPECT_EQ(parent.GetChild(0), &second);
    EXPECT_EQ(child.SiblingIndex(), 1);
}

// A parent inside its own subtree is refused in every build type, and the hierarchy stays as it was.
TEST_F(TransformTest, ACycleIsRefusedInEveryBuild) {
    // While this is in scope, a failed assertion arrives as an AssertionError, which lets the test
    // catch the refusal and go on to inspect the hierarchy.
    engine::ScopedAssertHandler throwing;
    child.SetParent(&parent);
    auto& hand = engine.Scenes().CreateObject("Hand", &child).GetTransform();
    struct Case {
        const char* name;
        engine::Transform& moved;
        engine::Transform& under;
    };
    const Case cases[] = {{"under itself", parent, parent},
                          {"under its child", parent, child},
                          {"under its grandchild", parent, hand}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.moved.SetParent(&c.under), engine::AssertionError);
        EXPECT_EQ(parent.Parent(), nullptr);
        EXPECT_EQ(child.Parent(), &parent);
        EXPECT_EQ(hand.Parent(), &child);
        // One root means the refused move neither took the parent off the scene's root list nor
        // entered it twice.
        EXPECT_EQ(parent.GetSceneObject().GetScene()->RootObjects().size(), 1u);
    }
}

// World values are kept between reads: every kind of change above a transform whose world values
// were read must show in its next read, exactly as computed afresh.
TEST(TransformWorldCacheTest, AChangeAboveAReadTransformShowsInItsNextRead) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; each gets
        // the transforms it changes as arguments.
        void (*change)(engine::Transform& top, engine::Transform& middle, engine::Transform& other);
    };
    const Case cases[] = {
        {"local position", [](auto& top, auto&, auto&) { top.SetLocalPosition({1, 2, 3}); }},
        {"local rotation", [](auto& top, auto&, auto&) { top.SetLocalRotation(math::Euler(0, 45, 0)); }},
        {"local scale", [](auto& top, auto&, auto&) { top.SetLocalScale({1, 1, 3}); }},
        {"local euler angles", [](auto&, auto& middle, auto&) { middle.SetLocalEulerAngles({10, 0, 0}); }},
        {"world position", [](auto&, auto& middle, auto&) { middle.SetPosition({-4, 0, 0}); }},
        {"world rotation", [](auto&, auto& middle, auto&) { middle.SetRotation(math::Euler(30, 0, 0)); }},
        {"local rotate", [](auto&, auto& middle, auto&) { middle.Rotate({0, 20, 0}); }},
        {"translate", [](auto& top, auto&, auto&) { top.Translate({0, 0, 2}, true); }},
        {"look at", [](auto& top, auto&, auto&) { top.LookAt({5, 0, 5}); }},
        {"new parent keeping local values", [](auto&, auto& middle, auto& other) { middle.SetParent(&other, false); }},
        {"to the root keeping local values", [](auto&, auto& middle, auto&) { middle.SetParent(nullptr, false); }},
        {"parent of the top moved", [](auto& top, auto&, auto& other) {
             // Leaf is now three levels below other, so the move on the next line must reach it
             // through top and middle.
             top.SetParent(&other, false);
             other.SetLocalPosition({0, 7, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::HeadlessHost host{TestConfig()};
        engine::SceneManager& scenes = host.GetEngine().Scenes();
        engine::Transform& top = scenes.CreateObject("Top").GetTransform();
        engine::Transform& middle = scenes.CreateObject("Middle").GetTransform();
        engine::Transform& leaf = scenes.CreateObject("Leaf").GetTransform();
        engine::Transform& other = scenes.CreateObject("Other").GetTransform();
        // Other has an offset and a turn of its own, so moving a branch under it with local values
        // kept really changes the leaf's world placement.
        other.SetPosition({0, 0, 9});
        other.SetRotation(math::Euler(0, 90, 0));
        middle.SetParent(&top, false);
        leaf.SetParent(&middle, false);
        top.SetPosition({10, 0, 0});
        middle.SetLocalPosition({0, 1, 0});
        leaf.SetLocalPosition({0, 0, 2});
        leaf.SetLocalRotation(math::Euler(0, 30, 0));
        // These reads fill the kept world values, here (10,1,2) for the leaf. Without them the
        // later read would compute everything anyway, and a forgotten invalidation would go
        // unnoticed.
        const Vector3 before = leaf.Position();
        (void)leaf.Rotation();
        (void)middle.LocalToWorldMatrix();
        (void)leaf.InverseTransformPoint({1, 1, 1}); // the inverse is kept too

        c.change(top, middle, other);

        // Afresh: the same chain of local values composed from the root.
        engine::Matrix4 m(1);
        Quaternion q(1, 0, 0, 0);
        std::vector<const engine::Transform*> chain;
        // Inserting at the front puts the root first, so each parent's matrix stands to the left
        // of its child's. The chain is taken after the change and therefore follows any new
        // parent.
        for (const engine::Transform* t = &leaf; t; t = t->Parent()) chain.insert(chain.begin(), t);
        for (const engine::Transform* t : chain) {
            // Read from the right, a point is scaled, then rotated, then translated, and only then
            // handed to the parent's matrix.
            m = m * glm::translate(engine::Matrix4(1), t->LocalPosition()) * glm::mat4_cast(t->LocalRotation()) *
                glm::scale(engine::Matrix4(1), t->LocalScale());
            // The root's rotation is taken as it stands; each later product is normalized so that
            // rounding does not build up along the chain.
            q = t == chain.front() ? t->LocalRotation() : math::NormalizeQ(q * t->LocalRotation());
        }
        // glm stores matrices by column, and the fourth column holds the translation.
        ExpectNear(leaf.Position(), Vector3(m[3]));
        // Guards the case itself: a change that leaves the leaf in place would pass even with
        // stale values.
        EXPECT_NE(leaf.Position(), before);
        const Quaternion r = leaf.Rotation();
        // A quaternion and its negation are the same rotation, so the sign of the dot product is
        // dropped before comparing with 1.
        EXPECT_NEAR(std::abs(glm::dot(r, q)), 1.0f, 1e-5f);
        // Compared without tolerance: the inverse has to come from the current matrix, not from
        // the one before the change.
        EXPECT_EQ(leaf.WorldToLocalMatrix(), glm::inverse(leaf.LocalToWorldMatrix())) << "the kept inverse";
    }
}

// The world stamp changes with every change that can move a transform in the world, and with nothing else.
TEST(TransformWorldCacheTest, TheWorldStampChangesExactlyWhenThePlacementMay) {
    struct Case {
        const char* name;
        void (*change)(engine::Transform& top, engine::Transform& leaf, engine::Transform& other);
        bool moves;
    };
    // The second case has no world value read beforehand, so the stamp must move even when there
    // is nothing kept to discard. The last three must leave it alone, since neither an unrelated
    // root, a child nor a read can move the leaf.
    const Case cases[] = {
        {"its own local position", [](auto&, auto& leaf, auto&) { leaf.SetLocalPosition({0, 0, 5}); }, true},
        {"the root, never read before", [](auto& top, auto&, auto&) { top.SetLocalPosition({1, 2, 3}); }, true},
        {"the root's rotation", [](auto& top, auto&, auto&) { top.SetLocalRotation(math::Euler(0, 45, 0)); }, true},
        {"a new parent", [](auto&, auto& leaf, auto& other) { leaf.SetParent(&other, false); }, true},
        {"another root", [](auto&, auto&, auto& other) { other.SetLocalPosition({0, 4, 0}); }, false},
        {"a child of its own", [](auto&, auto& leaf, auto&) { leaf.GetChild(0)->SetLocalPosition({1, 0, 0}); }, false},
        {"reading it", [](auto&, auto& leaf, auto&) { (void)leaf.Position(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::HeadlessHost host{TestConfig()};
        engine::SceneManager& scenes = host.GetEngine().Scenes();
        engine::Transform& top = scenes.CreateObject("Top").GetTransform();
        engine::Transform& leaf = scenes.CreateObject("Leaf", &top).GetTransform();
        // Gives the leaf a child, which the case that calls GetChild(0) relies on.
        scenes.CreateObject("Tip", &leaf);
        engine::Transform& other = scenes.CreateObject("Other").GetTransform();
        const std::uint32_t before = leaf.WorldStamp();
        c.change(top, leaf, other);
        EXPECT_EQ(leaf.WorldStamp() != before, c.moves);
    }
}

// Hierarchies far deeper than any recursion could walk: every walk of the scene graph is a loop.
TEST(DeepHierarchyTest, EveryWalkHandlesAHundredThousandLevels) {
    RegisterTestTypes();
    CurrentJournal().clear();
    engine::HeadlessHost host{TestConfig()};
    engine::SceneManager& scenes = host.GetEngine().Scenes();
    constexpr int levels = 100000;
    // Built from the leaf up: each new object becomes the parent of the chain so far.
    engine::SceneObject* leaf = &scenes.CreateObject("Leaf");
    leaf->AddComponent<RecordingBehaviour>().label = "leaf";
    engine::SceneObject* top = leaf;
    // The loop adds 99,999 parents and gives each former top a local height of 1. The last top
    // stays at 0, so the leaf ends at a height of 99,999, a whole number that a float holds
    // exactly.
    for (int i = 1; i < levels; ++i) {
        engine::SceneObject& next = scenes.CreateObject("Level" + std::to_string(i));
        top->GetTransform().SetParent(&next.GetTransform(), false);
        top->GetTransform().SetLocalPosition({0, 1, 0});
        top = &next;
    }
    ASSERT_EQ(top->GetScene()->RootObjects(), (std::vector<engine::SceneObject*>{top}));
    EXPECT_EQ(leaf->GetTransform().Depth(), levels - 1);
    EXPECT_FLOAT_EQ(leaf->GetTransform().Position().y, levels - 1.0f);
    top->GetTransform().SetLocalPosition({0, 5, 0}); // forgets the world values of the whole chain
    // The top's 5 is added to the 99,999 below it, giving 100,004.
    EXPECT_FLOAT_EQ(leaf->GetTransform().Position().y, levels + 4.0f);
    EXPECT_EQ(scenes.Find("Leaf"), leaf);
    EXPECT_EQ(top->GetComponentsInChildren<RecordingBehaviour>().size(), 1u);

    CurrentJournal().clear();
    // Only the leaf carries a behaviour, so one entry for each call shows that the change
    // travelled the whole chain and was delivered once.
    top->SetActive(false);
    top->SetActive(true);
    top->BroadcastMessage("Ping");
    EXPECT_EQ(CurrentJournal(), (Journal{"leaf.OnDisable", "leaf.OnEnable", "leaf.Ping"}));

    scenes.Destroy(*top);
    // The objects are counted after a frame has run, by which time destroying the top must have
    // taken the whole chain with it.
    host.Step();
    EXPECT_EQ(scenes.ObjectCount(), 0u);
    EXPECT_EQ(Filter(CurrentJournal(), {"OnDestroy"}), (Journal{"leaf.OnDestroy"}));
}

TEST(MathTest, RotationsFollowTheYUpZForwardConvention) {
    ExpectNear(math::Euler(0, 90, 0) * math::Forward, math::Right);
    // A negative turn about X raises the view, so positive pitch looks down.
    ExpectNear(math::Euler(-90, 0, 0) * math::Forward, math::Up);
    ExpectNear(math::LookRotation({1, 0, 1}) * math::Forward, math::Normalize(Vector3{1, 0, 1}));
    // A zero direction has no heading; the result must leave forward unchanged instead of yielding
    // NaN.
    ExpectNear(math::LookRotation({0, 0, 0}) * math::Forward, math::Forward);
    ExpectNear(math::FromToRotation(math::Up, math::Right) * math::Up, math::Right);
    // Opposite vectors have a zero cross product, so the turning axis has to be found another way.
    ExpectNear(math::FromToRotation(math::Up, math::Down) * math::Up, math::Down);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 300}, {350, 180, 5}};
    for (const Vector3& e : cases) {
        Quaternion q = math::Euler(e);
        // The rotations are compared, not the angles, because different angles can describe one
        // rotation: 300 degrees and -60 are the same turn.
        Quaternion back = math::Euler(math::EulerAngles(q));
        EXPECT_LT(math::Angle(q, back), 0.05f) << math::ToString(e);
    }
    ExpectNear(math::EulerAngles(math::Euler(10, 20, 30)), {10, 20, 30}, 1e-3f);
}

TEST(MathTest, VectorHelpers) {
    ExpectNear(math::Normalize(Vector3{3, 0, 4}), {0.6f, 0, 0.8f});
    ExpectNear(math::Normalize(Vector3{5e-6f, 0, 0}), {0, 0, 0}); // at or below 1e-5: zero
    EXPECT_NEAR(math::Angle(math::Forward, math::Right), 90.0f, 1e-4f);
    // A zero vector has no angle to anything; the helper must return 0 and not divide by its
    // length.
    EXPECT_EQ(math::Angle(Vector3{0, 0, 0}, math::Right), 0.0f);
    EXPECT_NEAR(math::SignedAngle(math::Forward, math::Right, math::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(math::SignedAngle(math::Forward, math::Left, math::Up), -90.0f, 1e-4f);
    // The short way from 350 to 10 passes through 360 and is +20, not -340.
    EXPECT_NEAR(math::DeltaAngle(350, 10), 20.0f, 1e-4f);
    ExpectNear(math::MoveTowards(Vector3{0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    Quaternion half = math::Slerp(math::Identity(), math::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(math::Angle(half, math::Euler(0, 45, 0)), 0.0f, 0.05f);
    Quaternion n = math::Nlerp(math::Identity(), math::Euler(0, 90, 0), 1.0f);
    EXPECT_NEAR(math::Angle(n, math::Euler(0, 90, 0)), 0.0f, 0.05f);
}

} // namespace
