// Layer masks, layers of a subtree, random picks.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "game/common/engine/QzEngineExtensions.h"

namespace Velmora {
namespace {

// Bits 0 and 31 are the two ends of the mask. All 32 layers are checked, so a shift that is off by
// one would show.
TEST(QzEngineExtensions, MaskContainsExactlyItsBits) {
    const std::uint32_t mask = (1u << 0) | (1u << 5) | (1u << 31);
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(QzEngineExtensions::Contains(mask, layer), layer == 0 || layer == 5 || layer == 31) << layer;
    // C++ does not define shifting a 32-bit value by 32, and many processors would use a shift of
    // 0 instead. The range must be checked before the shift, or layer 32 would look like layer 0
    // in a full mask.
    EXPECT_FALSE(QzEngineExtensions::Contains(0xFFFFFFFFu, 32)) << "no wrap-around of the shift";
    EXPECT_FALSE(QzEngineExtensions::Contains(0xFFFFFFFFu, -1));
}

TEST(QzEngineExtensions, ChangeLayersRecursivelyReachesTheWholeSubtree) {
    engine::HeadlessHost host;
    engine::Engine& engine = host.GetEngine();
    engine::SceneObject& root = engine.Scenes().CreateObject("Root");
    engine::SceneObject& child = engine.Scenes().CreateObject("Child", &root.GetTransform());
    engine::SceneObject& grandchild = engine.Scenes().CreateObject("Grandchild", &child.GetTransform());
    engine::SceneObject& outside = engine.Scenes().CreateObject("Outside");
    // The call starts at the child and includes it. The parent above it and the separate root keep
    // layer 0, so the change goes only downwards.
    QzEngineExtensions::ChangeLayersRecursively(child.GetTransform(), 9);
    EXPECT_EQ(root.Layer(), 0);
    EXPECT_EQ(child.Layer(), 9);
    EXPECT_EQ(grandchild.Layer(), 9);
    EXPECT_EQ(outside.Layer(), 0);
}

TEST(QzEngineExtensions, GetRandomPicksEveryElementAndNoneFromAnEmptyArray) {
    engine::HeadlessHost host;
    std::vector<std::shared_ptr<std::string>> clips = {std::make_shared<std::string>("hit"),
                                                       std::make_shared<std::string>("bounce"),
                                                       std::make_shared<std::string>("goal")};
    std::set<std::string> seen;
    // With even picks, the chance that 100 draws miss one of the three clips is below one in
    // 10^16, so the check on the set is stable in practice.
    for (int i = 0; i < 100; ++i) {
        auto pick = QzEngineExtensions::GetRandom<std::shared_ptr<std::string>>(host.GetEngine().GetRandom(), clips);
        ASSERT_TRUE(pick);
        seen.insert(*pick);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty array returns the default value of the type, here a null pointer. The type is
    // spelled out because empty braces give the compiler nothing to deduce it from.
    EXPECT_EQ(QzEngineExtensions::GetRandom<std::shared_ptr<std::string>>(host.GetEngine().GetRandom(), {}), nullptr);
}

} // namespace
} // namespace Velmora
