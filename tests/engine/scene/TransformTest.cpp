#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using namespace enginetest;
using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    engine::HeadlessHost host{TestConfig()};
    engine::Engine& engine = host.GetEngine();
    engine::Transform& parent = engine.Scenes().CreateObject("Parent").GetTransform();
    engine::Transform& child = engine.Scenes().CreateObject("Child").GetTransform();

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
    ExpectNear(child.LossyScale(), {1, 1, 1});
    // +90 about Y takes +Z to +X: the world point (0,1,5) is local (-2.5, 0.5, -5) of the parent.
    ExpectNear(child.LocalPosition(), {-2.5f, 0.5f, -5.0f});
    parent.SetPosition({20, 0, 0});
    ExpectNear(child.Position(), {10, 1, 5});
}

TEST_F(TransformTest, SetParentKeepingLocalValues) {
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {0, 1, 5});
    // Local (0,1,5) scaled by 2 and turned +90 about Y: (10,2,0) from the parent at (10,0,0).
    ExpectNear(child.Position(), {20, 2, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    child.SetParent(nullptr, true);
    ExpectNear(child.Position(), {20, 2, 0});
    EXPECT_EQ(child.GetSceneObject().GetScene(), parent.GetSceneObject().GetScene());
}

TEST_F(TransformTest, PointsAndDirections) {
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, FindByPathAndSiblingOrder) {
    child.SetParent(&parent);
    auto& hand = engine.Scenes().CreateObject("Hand", &child).GetTransform();
    EXPECT_EQ(parent.Find("Child/Hand"), &hand);
    EXPECT_EQ(parent.Find("Child/Foot"), nullptr);
    EXPECT_EQ(parent.FindDeep("Hand"), &hand);
    auto& second = engine.Scenes().CreateObject("Second", &parent).GetTransform();
    second.SetSiblingIndex(0);
    EXPECT_EQ(parent.GetChild(0), &second);
    EXPECT_EQ(child.SiblingIndex(), 1);
}

TEST(MathTest, RotationsFollowTheYUpZForwardConvention) {
    ExpectNear(math::Euler(0, 90, 0) * math::Forward, math::Right);
    ExpectNear(math::Euler(-90, 0, 0) * math::Forward, math::Up);
    ExpectNear(math::LookRotation({1, 0, 1}) * math::Forward, math::Normalize(Vector3{1, 0, 1}));
    ExpectNear(math::LookRotation({0, 0, 0}) * math::Forward, math::Forward);
    ExpectNear(math::FromToRotation(math::Up, math::Right) * math::Up, math::Right);
    ExpectNear(math::FromToRotation(math::Up, math::Down) * math::Up, math::Down);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 300}, {350, 180, 5}};
    for (const Vector3& e : cases) {
        Quaternion q = math::Euler(e);
        Quaternion back = math::Euler(math::EulerAngles(q));
        EXPECT_LT(math::Angle(q, back), 0.05f) << math::ToString(e);
    }
    ExpectNear(math::EulerAngles(math::Euler(10, 20, 30)), {10, 20, 30}, 1e-3f);
}

TEST(MathTest, VectorHelpers) {
    ExpectNear(math::Normalize(Vector3{3, 0, 4}), {0.6f, 0, 0.8f});
    ExpectNear(math::Normalize(Vector3{5e-6f, 0, 0}), {0, 0, 0}); // at or below 1e-5: zero
    EXPECT_NEAR(math::Angle(math::Forward, math::Right), 90.0f, 1e-4f);
    EXPECT_EQ(math::Angle(Vector3{0, 0, 0}, math::Right), 0.0f);
    EXPECT_NEAR(math::SignedAngle(math::Forward, math::Right, math::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(math::SignedAngle(math::Forward, math::Left, math::Up), -90.0f, 1e-4f);
    EXPECT_NEAR(math::DeltaAngle(350, 10), 20.0f, 1e-4f);
    ExpectNear(math::MoveTowards(Vector3{0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    Quaternion half = math::Slerp(math::Identity(), math::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(math::Angle(half, math::Euler(0, 45, 0)), 0.0f, 0.05f);
    Quaternion n = math::Nlerp(math::Identity(), math::Euler(0, 90, 0), 1.0f);
    EXPECT_NEAR(math::Angle(n, math::Euler(0, 90, 0)), 0.0f, 0.05f);
}

} // namespace
