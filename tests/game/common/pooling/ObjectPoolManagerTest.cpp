// The default pool service: pools per template under the root, first-in first-out reuse with a fresh
// entity per hand-out, prewarming of idle instances, clean and clear, the double-return guard, and
// the pooled-effect behaviours that give their objects back.

#include "ecs/binding/BindingTestSupport.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/common/pooling/ObjectPoolInstaller.h"
#include "game/common/pooling/ObjectPoolManager.h"
#include "game/common/pooling/ParticleSystemPooled.h"
#include "game/common/pooling/PrewarmConfig.h"

namespace bindingtest {
namespace {

using engine::SceneObject;
using Velmora::GameEntity;
using Velmora::ObjectPool;

// The pool root and the pool installer set up as in the game scene, over tests/data/pooling.
class PoolScene : public BindingScene {
protected:
    // The root has to be set before Install, because the installer refuses to bind without one.
    // Both templates are loaded once here, and the tests use them as the keys to their pools.
    PoolScene() : BindingScene(VELMORA_TEST_DATA_DIR "/pooling") {
        root = &engine.Scenes().CreateObject("ObjectPools");
        auto& installer = engine.Scenes().CreateObject("PoolSetup").AddComponent<Velmora::ObjectPoolInstaller>();
        installer.objectPoolRoot = &root->GetTransform();
        container.Install(installer);
        // The cast gives null if the interface were bound to another class; the first test asserts
        // that it isn't, and the others rely on it.
        manager =
            dynamic_cast<Velmora::ObjectPoolManager*>(&container.Resolve<Velmora::IObjectPoolService>());
        ball = engine.Assets().LoadTemplate("PoolBall");
        spark = engine.Assets().LoadTemplate("PoolSpark");
    }

    // Dereferences the result of FindPool, so the pool must already have been made by a Create or
    // a Prewarm.
    ObjectPool& PoolOf(const std::shared_ptr<engine::Template>& prefab) {
        return *manager->FindPool(*prefab);
    }
    static bool Idle(SceneObject& object) { return !object.ActiveSelf(); }

    SceneObject* root = nullptr;
    Velmora::ObjectPoolManager* manager = nullptr;
    std::shared_ptr<engine::Template> ball, spark;
};

class ObjectPoolManagerTest : public PoolScene {};

TEST_F(ObjectPoolManagerTest, FirstCreateMakesThePoolUnderTheRootAndReuseIsFirstInFirstOut) {
    ASSERT_NE(manager, nullptr) << "the service without an id is the manager";
    SceneObject& a = manager->Create(ball, {1, 0, 0}, engine::math::Euler({0, 90, 0}));
    ObjectPool& pool = PoolOf(ball);
    EXPECT_EQ(pool.GetSceneObject().Name(), "PoolBall Pool");
    EXPECT_EQ(pool.GetTransform().Parent(), &root->GetTransform());
    EXPECT_EQ(a.GetTransform().Parent(), &pool.GetTransform());
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_NEAR(a.GetTransform().Position().x, 1, 1e-5);
    EXPECT_NEAR(a.GetTransform().EulerAngles().y, 90, 1e-3);
    EXPECT_NE(EntityOf(a), nullptr) << "bound at hand-out";
    EXPECT_TRUE(EntityOf(a)->isPickableBall());

    SceneObject& b = manager->Create(ball);
    SceneObject& c = manager->Create(ball);
    EXPECT_EQ(pool.HighWaterMark(), 3);
    // Returned as b, a, c, which differs from the order of creation. The three Create calls below
    // must give b, a, c again; a last-in first-out pool would start with c.
    for (SceneObject* o : {&b, &a, &c})
        manager->Destroy(*o);
    EXPECT_TRUE(Idle(a) && Idle(b) && Idle(c));
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(contexts.game.Count(), 0) << "returned instances hold no entity";

    EXPECT_EQ(&manager->Create(ball, {5, 0, 0}, {1, 0, 0, 0}), &b);
    EXPECT_NEAR(b.GetTransform().Position().x, 5, 1e-5) << "re-placed at the new position";
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_EQ(&manager->Create(ball), &a);
    EXPECT_EQ(&manager->Create(ball), &c);
    // The three returned instances are all out again, so the fourth request has to build one, and
    // the high-water mark goes from 3 to 4.
    SceneObject& d = manager->Create(ball);
    EXPECT_TRUE(&d != &a && &d != &b && &d != &c) << "an empty queue instantiates";
    EXPECT_EQ(pool.HighWaterMark(), 4);
    EXPECT_EQ(manager->Pools().size(), 1u);
}

TEST_F(ObjectPoolManagerTest, EveryHandOutBindsAFreshEntityWithANewCreationIndex) {
    SceneObject& object = manager->Create(ball);
    GameEntity* first = EntityOf(object);
    ASSERT_NE(first, nullptr);
    // Read while the entity is alive, because the comparison below comes after it has been
    // destroyed.
    int firstIndex = first->CreationIndex();
    Frame(); // its start comes after the hand-out and binds nothing more
    EXPECT_EQ(EntityOf(object), first);

    manager->Destroy(object);
    EXPECT_FALSE(first->IsEnabled());
    // The same scene object comes back, so a difference between the entities can only come from a
    // new binding and not from a new instance.
    ASSERT_EQ(&manager->Create(ball), &object);
    GameEntity* second = EntityOf(object);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->CreationIndex(), firstIndex);
    // The lookup by scene object must lead to the new entity; an entry left from the first one
    // would show here.
    EXPECT_EQ(contexts.game.GetEntityWithSceneObject(&object), second);
    const std::string one = std::to_string(firstIndex), two = std::to_string(second->CreationIndex());
    // The whole journal is compared, so an additional bind or release, for example one from the
    // frame run above, would fail the test.
    EXPECT_EQ(Calls(), (Journal{"ball.created#" + one, "ball.destroyed#" + one, "ball.created#" + two}));
}

TEST_F(ObjectPoolManagerTest, PrewarmMakesTheIdleCountUpAndDownAndCountsIdleInstancesOnly) {
    // The number is a target for idle instances, not an amount to add: on an empty pool 3 makes
    // three, and the later call with 1 removes two.
    manager->Prewarm(ball, 3);
    ObjectPool& pool = PoolOf(ball);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.HighWaterMark(), 3);
    EXPECT_EQ(pool.GetTransform().ChildCount(), 3);
    for (engine::Transform* child : pool.GetTransform().Children())
        EXPECT_TRUE(Idle(child->GetSceneObject()));
    EXPECT_EQ(contexts.game.Count(), 0) << "idle reserved instances are not bound";
    EXPECT_FALSE(manager->IsPrewarming());

    manager->Prewarm(ball, 1);
    EXPECT_EQ(pool.Count(), 1);
    // Shrinking lowers the high-water mark along with the idle count, from 3 to 1, unlike Clear,
    // which leaves the mark alone.
    EXPECT_EQ(pool.HighWaterMark(), 1);
    // The surplus leaves the idle count at once, but its objects stay children of the pool until a
    // frame has run.
    Frame();
    EXPECT_EQ(pool.GetTransform().ChildCount(), 1) << "the surplus is destroyed";

    SceneObject& reserved = manager->Create(ball);
    EXPECT_NE(EntityOf(reserved), nullptr) << "a reserved instance binds when handed out";
    manager->Create(ball);
    EXPECT_EQ(pool.HighWaterMark(), 2);
    // Both instances are out and none is idle, so two more are built: the mark goes from 2 to 4
    // while the idle count becomes 2.
    manager->Prewarm(ball, 2);
    EXPECT_EQ(pool.Count(), 2) << "handed-out instances do not count";
    EXPECT_EQ(pool.HighWaterMark(), 4);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "ball.created#0"), 1);
}

TEST_F(ObjectPoolManagerTest, CleanReturnsActiveInstancesUnderTheirPoolAndSkipsReParentedAndIdleOnes) {
    engine::ScopedLogCapture log;
    SceneObject& a = manager->Create(ball);
    SceneObject& b = manager->Create(ball);
    SceneObject& c = manager->Create(ball);
    SceneObject& stand = engine.Scenes().CreateObject("Stand");
    // Moving b away from its pool keeps it out of Clean, as for an object that something else now
    // holds.
    b.GetTransform().SetParent(&stand.GetTransform());
    manager->Destroy(c);

    manager->Clean();

    EXPECT_TRUE(Idle(a));
    EXPECT_EQ(EntityOf(a), nullptr);
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_EQ(b.GetTransform().Parent(), &stand.GetTransform());
    EXPECT_NE(EntityOf(b), nullptr);
    // Two idle: a, which Clean just returned, and c, which was returned by hand before it.
    EXPECT_EQ(PoolOf(ball).Count(), 2);
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 0u) << "the idle one is not returned again";

    // A returned instance goes back under its pool.
    manager->Destroy(b);
    EXPECT_EQ(b.GetTransform().Parent(), &PoolOf(ball).GetTransform());
}

TEST_F(ObjectPoolManagerTest, ReturningAnInstanceTwiceIsReportedAndItIsHandedOutOnce) {
    engine::ScopedLogCapture log;
    SceneObject& a = manager->Create(ball);
    manager->Destroy(a);
    // If this second return were queued, the two Create calls below would hand the same object to
    // two owners. It is logged and dropped, so the idle count stays 1.
    manager->Destroy(a);
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "already idle"));
    EXPECT_EQ(PoolOf(ball).Count(), 1);

    SceneObject& first = manager->Create(ball);
    SceneObject& second = manager->Create(ball);
    EXPECT_EQ(&first, &a);
    EXPECT_NE(&second, &a);
    EXPECT_NE(EntityOf(first), EntityOf(second));
}

TEST_F(ObjectPoolManagerTest, DestroyOfAnObjectNoPoolMadeDestroysIt) {
    SceneObject& stranger = engine.Scenes().CreateObject("Stranger");
    // Taken before the Destroy, since afterwards only a weak reference can tell whether the object
    // still exists.
    engine::WeakRef<SceneObject> ref(&stranger);
    manager->Destroy(stranger);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(manager->Pools().empty());
}

TEST_F(ObjectPoolManagerTest, ClearEndsIdleInstancesOfEveryPoolAndLeavesHandedOutOnes) {
    engine::ScopedLogCapture log;
    manager->Prewarm(ball, 2);
    manager->Prewarm(spark, 1);
    // Takes one of the two prewarmed balls, so Clear finds one idle ball and one idle spark and
    // must leave this one active.
    SceneObject& out = manager->Create(ball);
    manager->Clear();
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Log, "Clear"));
    // Destroyed objects leave the hierarchy only after a frame, so the child count below needs it;
    // the one child that remains is the ball still handed out.
    Frame();
    EXPECT_EQ(PoolOf(ball).Count(), 0);
    EXPECT_EQ(PoolOf(spark).Count(), 0);
    EXPECT_EQ(PoolOf(ball).GetTransform().ChildCount(), 1);
    EXPECT_TRUE(out.ActiveSelf());
    EXPECT_EQ(PoolOf(ball).HighWaterMark(), 2) << "clearing does not count down";
    manager->Destroy(out);
    EXPECT_EQ(&manager->Create(ball), &out) << "a cleared pool still reuses";
}

TEST_F(ObjectPoolManagerTest, PrewarmConfigAppliesItsRecordsInOrderAndSkipsEmptyOnes) {
    auto config = engine.Assets().Load<Velmora::PrewarmConfig>("PoolPrewarm");
    ASSERT_EQ(config->list.size(), 2u);
    // Shows that the flag is read from the asset for the second record.
    EXPECT_FALSE(config->list[1].changeParentOnDisable);
    manager->Prewarm(*config);
    // The pools are listed in the order they were made, so the positions below also prove the
    // order in which the records were applied.
    auto pools = manager->Pools();
    ASSERT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools[0]->GetSceneObject().Name(), "PoolBall Pool");
    EXPECT_EQ(pools[0]->Count(), 2);
    EXPECT_EQ(pools[1]->GetSceneObject().Name(), "PoolSpark Pool");
    EXPECT_EQ(pools[1]->Count(), 1);

    engine::ScopedLogCapture log;
    Velmora::PrewarmConfig handMade;
    // The first record has no prefab: it is reported by its index and skipped, and the rest of the
    // list still applies. The second raises the spark pool from 1 idle instance to 3.
    handMade.list = {{nullptr, 4, true}, {spark, 3, true}};
    manager->Prewarm(handMade);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "list[0]: prefab is not set"));
    EXPECT_EQ(PoolOf(spark).Count(), 3);
}

TEST_F(ObjectPoolManagerTest, DespawnAfterReturnsItsObjectAfterTheDelayOfEachActivation) {
    SceneObject& object = manager->Create(spark);
    // The delay is 0.5 s: at 0.4 s the object must still be active, and 0.2 s later, at 0.6 s, it
    // must be back.
    host.RunFor(0.4);
    EXPECT_TRUE(object.ActiveSelf());
    host.RunFor(0.2);
    EXPECT_TRUE(Idle(object)) << "returned 0.5 s after its hand-out";
    EXPECT_EQ(PoolOf(spark).Count(), 1);

    ASSERT_EQ(&manager->Create(spark), &object);
    host.RunFor(0.3);
    manager->Destroy(object); // taken back early by someone else
    ASSERT_EQ(&manager->Create(spark), &object);
    // The first activation's wait would end 0.5 s after its own hand-out, which is 0.2 s into this
    // one. Running 0.3 s passes that moment but not the 0.5 s of the new activation; the last 0.3
    // s brings it to 0.6 s.
    host.RunFor(0.3);
    EXPECT_TRUE(object.ActiveSelf()) << "the earlier activation's wait does not cut this one short";
    host.RunFor(0.3);
    EXPECT_TRUE(Idle(object));
}

TEST_F(ObjectPoolManagerTest, ParticleSystemPooledPlaysAndReturnsItselfAfterTheDuration) {
    auto burst = engine.Assets().LoadTemplate("PoolBurst");
    SceneObject& object = manager->Create(burst);
    auto* effect = object.GetComponent<Velmora::ParticleSystemPooled>();
    ASSERT_NE(effect, nullptr);
    // The duration is given with the call. The checks lie on either side of it, at 0.4 s and at
    // 0.6 s.
    effect->Play(0.5f);
    EXPECT_TRUE(object.GetComponent<engine::ParticleSystem>()->IsPlaying());
    host.RunFor(0.4);
    EXPECT_TRUE(object.ActiveSelf());
    host.RunFor(0.2);
    EXPECT_TRUE(Idle(object));
    EXPECT_EQ(PoolOf(burst).Count(), 1);
}

} // namespace
} // namespace bindingtest
