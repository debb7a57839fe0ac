// Hierarchy helpers: nested search by name or path, sibling activation, scene paths.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "game/common/engine/TransformExtensions.h"

namespace Velmora {
namespace {

class TransformExtensionsTest : public ::testing::Test {
protected:
    // The transform belongs to an object in the host's scene, so the reference holds while the
    // object and the host live. Names may repeat, as the two Hand objects below do.
    engine::Transform& Make(const char* name, engine::Transform* parent = nullptr) {
        return _host.GetEngine().Scenes().CreateObject(name, parent).GetTransform();
    }
    engine::HeadlessHost _host;
};

TEST_F(TransformExtensionsTest, FindRecursiveSearchesDirectlyThenBelowEachChildInOrder) {
    //  Root
    //    A
    //      Hand (a)
    //    B
    //      Arm
    //        Hand (b)
    engine::Transform& root = Make("Root");
    engine::Transform& a = Make("A", &root);
    engine::Transform& handA = Make("Hand", &a);
    engine::Transform& b = Make("B", &root);
    engine::Transform& arm = Make("Arm", &b);
    engine::Transform& handB = Make("Hand", &arm);

    EXPECT_EQ(TransformExtensions::FindRecursive(root, "A"), &a);
    // The root has no direct child called Hand, so the search goes into A and stops there. handB
    // under B is never reached.
    EXPECT_EQ(TransformExtensions::FindRecursive(root, "Hand"), &handA) << "first child first";
    // The whole path is tried at each level. Neither the root nor A has a child Arm, but B does,
    // so the match starts below B.
    EXPECT_EQ(TransformExtensions::FindRecursive(root, "Arm/Hand"), &handB) << "relative paths below a child";
    EXPECT_EQ(TransformExtensions::FindRecursive(b, "Hand"), &handB);
    // The search looks only at descendants, and a miss gives a null pointer that the caller has to
    // check.
    EXPECT_EQ(TransformExtensions::FindRecursive(root, "Root"), nullptr) << "not the transform itself";
    EXPECT_EQ(TransformExtensions::FindRecursive(root, "Leg"), nullptr);
}

TEST_F(TransformExtensionsTest, SiblingsSetActiveLeavesTheTransformItself) {
    engine::Transform& root = Make("Root");
    engine::Transform& a = Make("A", &root);
    engine::Transform& b = Make("B", &root);
    engine::Transform& c = Make("C", &root);
    // The parent's other children are switched and b is left as it was. Both values are tried, to
    // show that b keeps its flag either way.
    TransformExtensions::SiblingsSetAcitve(b, false);
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(b.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(c.GetSceneObject().ActiveSelf());
    TransformExtensions::SiblingsSetAcitve(b, true);
    EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(c.GetSceneObject().ActiveSelf());

    engine::Transform& other = Make("OtherRoot");
    // Siblings are found through the parent. A root has none, so the call does nothing, and other
    // roots in the scene do not count as its siblings.
    TransformExtensions::SiblingsSetAcitve(root, false); // a root: nothing to change
    EXPECT_TRUE(other.GetSceneObject().ActiveSelf());
}

TEST_F(TransformExtensionsTest, ScenePathJoinsTheNamesFromTheRoot) {
    engine::Transform& root = Make("Canvas");
    // The inner Make runs first and gives the parent for the outer one, which builds Canvas, Panel
    // and Button in a chain.
    engine::Transform& leaf = Make("Button", &Make("Panel", &root));
    // The path begins with a slash even for a root, and each level below adds one more slash and
    // name.
    EXPECT_EQ(TransformExtensions::GetScenePath(root), "/Canvas");
    EXPECT_EQ(TransformExtensions::GetScenePath(leaf), "/Canvas/Panel/Button");
}

} // namespace
} // namespace Velmora
