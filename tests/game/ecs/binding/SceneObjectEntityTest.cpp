// Binding scene objects to Game entities: hook order, separate child bindings, processors by name,
// unbinding, pool messages, extenders and entities that went with a context reset.

#include "BindingTestSupport.h"

#include "ecsgen/Components.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/ecs/binding/SceneObjectEntityExtender.h"

namespace bindingtest {
namespace {

using Velmora::GameEntity;
using Velmora::SceneObjectEntity;

class SceneObjectEntityTest : public BindingScene {};

// Root [a, binding, b]
//   Arm [c]
//     Hand [d]
//   Rider (own binding) [e]
//     Saddle [f]
//   Tail [g]
TEST_F(SceneObjectEntityTest, HooksRunRootFirstThenChildrenDepthFirstThenProcessorsInListOrder) {
    // Built by hand instead of with Bound, so that hook "a" can be added before the binding and
    // "b" after it. Both have to be found, in component order.
    engine::SceneObject& root = engine.Scenes().CreateObject("Root");
    Hook(root, "a");
    auto& binding = root.AddComponent<SceneObjectEntity>();
    // The reverse of the order in which the fixture registers the two processors, so the expected
    // result can only come from this list.
    binding.componentProcessors = {"SecondProcessor", "FirstProcessor"};
    container.InjectObject(binding);
    Hook(root, "b");
    auto& arm = engine.Scenes().CreateObject("Arm", &root.GetTransform());
    Hook(arm, "c");
    Hook(engine.Scenes().CreateObject("Hand", &arm.GetTransform()), "d");
    // A binding of its own makes Rider a border: its hooks "e" and "f" belong to its entity, not
    // to the root's.
    auto& rider = Bound("Rider", {}, &root);
    Hook(rider, "e");
    Hook(engine.Scenes().CreateObject("Saddle", &rider.GetTransform()), "f");
    Hook(engine.Scenes().CreateObject("Tail", &root.GetTransform()), "g");

    Frame();

    GameEntity* rootEntity = binding.Entity();
    GameEntity* riderEntity = EntityOf(rider);
    ASSERT_NE(rootEntity, nullptr);
    ASSERT_NE(riderEntity, nullptr);
    ASSERT_NE(rootEntity, riderEntity);
    auto root_ = [&](const std::string& who) {
        return who + ".created#" + std::to_string(rootEntity->CreationIndex());
    };
    Journal rootCalls;
    // Rider's calls are in the same journal, so the root's are picked out by index. The "#"
    // belongs to the match: for index 1, "#1" does not match a line ending in "#11".
    for (const std::string& call : Calls())
        if (call.ends_with("#" + std::to_string(rootEntity->CreationIndex()))) rootCalls.push_back(call);
    // "e" and "f" are missing, while "g" is there: the walk skips Rider's subtree and then goes on
    // with the next sibling.
    EXPECT_EQ(rootCalls, (Journal{root_("a"), root_("b"), root_("c"), root_("d"), root_("g"),
                                  root_("SecondProcessor"), root_("FirstProcessor")}));
    // Five hooks (a, b, c, d, g) and two processors.
    EXPECT_EQ(binding.Interfaces().size(), 7u);

    EXPECT_EQ(rootEntity->sceneObject()->instance, &root);
    EXPECT_EQ(rootEntity->transform()->instance, &root.GetTransform());
    // The object also serves as a key in the context, so the entity can be found from it without
    // the binding.
    EXPECT_EQ(contexts.game.GetEntityWithSceneObject(&root), rootEntity);
}

// Looks at the border from both sides: the child's hooks get the child's entity, and the parent's
// processor is not passed down.
TEST_F(SceneObjectEntityTest, ChildBindingGetsItsOwnEntityAndNotTheParentsHooks) {
    engine::SceneObject& parent = Bound("Parent", {"FirstProcessor"});
    auto& parentHook = Hook(parent, "parent");
    engine::SceneObject& child = Bound("Child", {}, &parent);
    auto& childHook = Hook(child, "child");
    auto& grandchildHook = Hook(engine.Scenes().CreateObject("Grandchild", &child.GetTransform()), "grandchild");

    Frame();

    GameEntity* parentEntity = EntityOf(parent);
    GameEntity* childEntity = EntityOf(child);
    ASSERT_TRUE(parentEntity && childEntity);
    EXPECT_NE(parentEntity, childEntity);
    EXPECT_EQ(parentHook.lastEntity, parentEntity);
    EXPECT_EQ(childHook.lastEntity, childEntity);
    // The grandchild has no binding, so it belongs to the nearest one above it, not to the
    // topmost.
    EXPECT_EQ(grandchildHook.lastEntity, childEntity);
    EXPECT_EQ(BindingOf(parent).Interfaces().size(), 2u) << "its own hook and its processor only";
    // Exactly one creation call: the hook must not be told of the same entity twice.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(),
                         "child.created#" + std::to_string(childEntity->CreationIndex())),
              1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(),
                         "FirstProcessor.created#" + std::to_string(childEntity->CreationIndex())),
              0);
}

TEST_F(SceneObjectEntityTest, UnknownProcessorIsReportedWithObjectAndNameAndNothingIsBound) {
    engine::ScopedLogCapture log;
    // The first name is valid and the second is not. That FirstProcessor stays silent shows that
    // the names are checked before any hook is called.
    engine::SceneObject& object = Bound("Basket", {"FirstProcessor", "AddBaskettComponent"});
    Hook(object, "hook");
    Frame();

    EXPECT_EQ(EntityOf(object), nullptr);
    // No half-made entity may stay behind in the context after the failure.
    EXPECT_EQ(contexts.game.Count(), 0);
    EXPECT_TRUE(Calls().empty()) << "no hook hears of a binding that was not made";
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "'Basket'"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error,
                                    "componentProcessors[1]: unknown processor 'AddBaskettComponent'"));
}

TEST_F(SceneObjectEntityTest, UnbindingTellsEveryHookInOrderThenDestroysTheEntity) {
    engine::SceneObject& object = Bound("Ball", {"FirstProcessor"});
    Hook(object, "root");
    Hook(engine.Scenes().CreateObject("Shell", &object.GetTransform()), "shell");
    Frame();
    GameEntity* entity = EntityOf(object);
    ASSERT_NE(entity, nullptr);
    // Taken while the entity is alive, since the expected lines are compared after it has been
    // destroyed.
    std::string index = std::to_string(entity->CreationIndex());
    Calls().clear();

    BindingOf(object).DestroyEntity();

    // The order is the same as on creation, not reversed. Each line carries the index, so the
    // hooks still saw the entity: it is destroyed after the last of them has run.
    EXPECT_EQ(Calls(), (Journal{"root.destroyed#" + index, "shell.destroyed#" + index,
                                "FirstProcessor.destroyed#" + index}));
    EXPECT_EQ(EntityOf(object), nullptr);
    EXPECT_FALSE(entity->IsEnabled());
    // The index entry goes with the entity; a stale one would hand out a destroyed entity for this
    // object.
    EXPECT_EQ(contexts.game.GetEntityWithSceneObject(&object), nullptr);
    EXPECT_TRUE(BindingOf(object).Interfaces().empty());
    BindingOf(object).DestroyEntity(); // unbound: nothing happens
    EXPECT_EQ(Calls().size(), 3u);
}

TEST_F(SceneObjectEntityTest, DestroyingTheObjectUnbindsIt) {
    engine::SceneObject& object = Bound("Spawn");
    Hook(object, "hook");
    Frame();
    ASSERT_NE(EntityOf(object), nullptr);
    engine.Scenes().Destroy(object);
    // Gives the requested destruction a frame to take effect.
    Frame();
    EXPECT_EQ(contexts.game.Count(), 0);
    // This is the first entity since the fixture's reset, hence index 0.
    EXPECT_EQ(Calls().back(), "hook.destroyed#0");
}

// Follows a pooled object through two hand-outs. "StartPooled" binds at once without waiting for a
// start, and "DestroyPooled" unbinds while the object itself lives on.
TEST_F(SceneObjectEntityTest, PoolMessagesBindAnInactiveObjectOnceAndEveryHandOutGetsANewEntity) {
    engine::SceneObject& object = Bound("Pooled");
    Hook(object, "hook");
    // Switched off before the first frame, so the ordinary start cannot bind it.
    object.SetActive(false);
    Frame();
    EXPECT_EQ(EntityOf(object), nullptr) << "an inactive object does not start";

    object.SendMessage("StartPooled");
    GameEntity* first = EntityOf(object);
    ASSERT_NE(first, nullptr) << "bound while still inactive";
    int firstIndex = first->CreationIndex();
    // Now the ordinary start runs as well. It has to notice the existing binding, or the object
    // would get a second entity.
    object.SetActive(true);
    Frame();
    EXPECT_EQ(EntityOf(object), first) << "the start does not bind again";

    object.SendMessage("DestroyPooled");
    EXPECT_EQ(EntityOf(object), nullptr);
    object.SendMessage("StartPooled");
    GameEntity* second = EntityOf(object);
    ASSERT_NE(second, nullptr);
    // Compared by creation index, which grows with each new entity, instead of by pointer.
    EXPECT_GT(second->CreationIndex(), firstIndex);
    // Three calls in all; a double bind at activation would add another "created" line.
    EXPECT_EQ(Calls(), (Journal{"hook.created#" + std::to_string(firstIndex),
                                "hook.destroyed#" + std::to_string(firstIndex),
                                "hook.created#" + std::to_string(second->CreationIndex())}));
}

TEST_F(SceneObjectEntityTest, ExtenderJoinsLaterHooksToTheBindingAboveAndTheyHearTheUnbinding) {
    engine::SceneObject& character = Bound("Character");
    // The binding is made here, before the model exists, so its search for hooks cannot find what
    // is added below.
    Frame();
    GameEntity* entity = EntityOf(character);
    ASSERT_NE(entity, nullptr);
    std::string index = std::to_string(entity->CreationIndex());

    engine::SceneObject& model = engine.Scenes().CreateObject("Model", &character.GetTransform());
    // The extender makes the difference: at its start it collects the hooks on its own object and
    // below, and joins them to the binding above.
    model.AddComponent<Velmora::SceneObjectEntityExtender>();
    Hook(model, "model");
    Hook(engine.Scenes().CreateObject("Bone", &model.GetTransform()), "bone");
    Frame();
    // Character has no hooks of its own, so the journal holds nothing but the late ones.
    EXPECT_EQ(Calls(), (Journal{"model.created#" + index, "bone.created#" + index}));

    // The joined hooks are now part of the binding's list and are told like the original ones.
    BindingOf(character).DestroyEntity();
    EXPECT_EQ(Calls(), (Journal{"model.created#" + index, "bone.created#" + index, "model.destroyed#" + index,
                                "bone.destroyed#" + index}));
}

TEST_F(SceneObjectEntityTest, ExtenderUnderAnUnboundObjectDoesNothing) {
    // The unknown name makes the binding fail, so the component is present but has no entity to
    // join.
    engine::SceneObject& character = Bound("Character", {"UnknownOne"});
    engine::ScopedLogCapture log;
    Frame();
    engine::SceneObject& model = engine.Scenes().CreateObject("Model", &character.GetTransform());
    model.AddComponent<Velmora::SceneObjectEntityExtender>();
    Hook(model, "model");
    Frame();
    // The model's hook is not called with a missing entity; otherwise the journal would hold
    // "model.created#-1".
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SceneObjectEntityTest, HooksThatWereDestroyedAreNotCalledOnUnbinding) {
    engine::SceneObject& character = Bound("Character");
    engine::SceneObject& hat = engine.Scenes().CreateObject("Hat", &character.GetTransform());
    Hook(hat, "hat");
    Hook(character, "body");
    Frame();
    // The hat goes while the character stays bound, so the binding is left with a hook that no
    // longer exists and has to pass over it on unbinding.
    engine.Scenes().Destroy(hat);
    Frame();
    // Drops the creation lines and whatever the hat's removal may have written; only the unbinding
    // is compared.
    Calls().clear();
    BindingOf(character).DestroyEntity();
    EXPECT_EQ(Calls(), (Journal{"body.destroyed#0"}));
}

TEST_F(SceneObjectEntityTest, EntityThatWentWithAContextResetIsOnlyLetGo) {
    engine::SceneObject& object = Bound("LevelProp", {"FirstProcessor"});
    Frame();
    ASSERT_NE(EntityOf(object), nullptr);
    Calls().clear();

    // Destroys the entities from the context's side, without the binding being told.
    contexts.game.Reset(); // a level change
    // The binding reports no entity although nobody has unbound it, so callers do not get a
    // destroyed one.
    EXPECT_EQ(EntityOf(object), nullptr);
    // No hook runs, but the call is not empty: it releases the binding's hold on the old entity,
    // which the retained count below checks.
    BindingOf(object).DestroyEntity();
    EXPECT_TRUE(Calls().empty()) << "there is no entity left to tell the hooks about";
    EXPECT_EQ(contexts.game.RetainedEntitiesCount(), 0) << "the link let go of the old entity";

    object.SendMessage("StartPooled");
    ASSERT_NE(EntityOf(object), nullptr) << "it can be bound again";
    // The reset also restarts the creation indices, so an index identifies an entity only between
    // two resets.
    EXPECT_EQ(EntityOf(object)->CreationIndex(), 0);

    contexts.game.Reset();
    // This time DestroyEntity is not called in between, so binding again has to release the old
    // entity itself.
    object.SendMessage("StartPooled");
    ASSERT_NE(EntityOf(object), nullptr) << "bound again straight away, the old entity let go of";
    EXPECT_EQ(contexts.game.RetainedEntitiesCount(), 0) << "no destroyed entity is held any more";
}

} // namespace
} // namespace bindingtest
