// The pool installer as a scene places it: the authored root becomes the parent of every pool and the
// scene's container injects the instances; a scene without a root fails to load with a clear error.

#include "ecs/binding/BindingTestSupport.h"

#include <stdexcept>

#include "engine/data/AssetDatabase.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/common/pooling/ObjectPoolManager.h"

namespace bindingtest {
namespace {

// Loads authored scenes that carry a pool installer and checks the result through the container of
// the loaded scene, not one the test fills by hand. Scene contexts are enabled in the constructor,
// before any load, since that container comes from the scene's context. The first test follows an
// instance from Create up through its pool to the authored root, then lets it return itself; the
// second expects the whole load to fail.
class ObjectPoolInstallerTest : public BindingScene {
protected:
    ObjectPoolInstallerTest() : BindingScene(VELMORA_TEST_DATA_DIR "/pooling") {
        engine::di::EnableSceneContexts(engine);
    }
};

TEST_F(ObjectPoolInstallerTest, TheAuthoredRootHoldsThePoolsAndTheScenesContainerInjectsInstances) {
    engine.Scenes().LoadNow("PoolSetup");
    engine::Scene* scene = engine.Scenes().GetSceneByName("PoolSetup");
    ASSERT_NE(scene, nullptr);
    engine::di::Container& sceneContainer = *engine::di::SceneContext::Of(*scene)->GetContainer();
    auto& pools = sceneContainer.Resolve<Velmora::IObjectPoolService>();

    engine::SceneObject& spark = pools.Create(engine.Assets().LoadTemplate("PoolSpark"));
    engine::Transform* pool = spark.GetTransform().Parent();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetSceneObject().Name(), "PoolSpark Pool");
    EXPECT_EQ(pool->Parent(), &engine.Scenes().Find("Pools")->GetTransform());
    // Longer than the 0.5 s after which a spark gives itself back, so it must be idle by now.
    host.RunFor(0.6);
    EXPECT_FALSE(spark.ActiveSelf()) << "its DespawnAfter got the pool service from the scene's container";
}

TEST_F(ObjectPoolInstallerTest, ASceneWithoutPoolRootFailsAsAnUnboundDependency) {
    // Makes the failed binding arrive as an exception that the catch below can examine, where the
    // default handler would end the process.
    engine::ScopedAssertHandler handler;
    try {
        engine.Scenes().LoadNow("PoolSetupWithoutRoot");
        FAIL() << "the load should fail";
    } catch (const engine::di::ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "Cannot bind engine::Transform for Velmora::ObjectPoolInstaller in container "
                      "'PoolSetupWithoutRoot'"),
                  std::string::npos)
            << e.what();
    }
    // The failed load must leave no half-built scene behind under that name.
    EXPECT_EQ(engine.Scenes().GetSceneByName("PoolSetupWithoutRoot"), nullptr);
}

} // namespace
} // namespace bindingtest
