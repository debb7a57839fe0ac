// Scene singletons: registration on wake, duplicates destroying themselves, clearing, persistence.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/common/managers/Manager.h"
#include "game/common/managers/PersistentManager.h"

namespace Velmora {
namespace {

// Counts its Initialize calls, which lets the tests tell a component that became the instance from
// a duplicate that merely woke.
class SceneSingleton : public Manager<SceneSingleton> {
public:
    int initialized = 0;

protected:
    void Initialize() override { ++initialized; }
};

// The same counter on the persistent base, as a type of its own with its own registration.
class KeptSingleton : public PersistentManager<KeptSingleton> {
public:
    int initialized = 0;

protected:
    void Initialize() override { ++initialized; }
};

// Marks the objects a duplicate takes down with it.
class Bystander : public engine::Behaviour {};

TEST(Manager, SecondOneDestroysItsWholeObjectWhenItWakes) {
    engine::HeadlessHost host;
    engine::Engine& engine = host.GetEngine();
    // Adding the component to an active object wakes it at once, so it is registered and
    // initialised before AddComponent returns.
    auto& first = engine.Scenes().CreateObject("First").AddComponent<SceneSingleton>();
    EXPECT_EQ(SceneSingleton::Instance(), &first);
    EXPECT_EQ(first.initialized, 1);

    engine::SceneObject& duplicate = engine.Scenes().CreateObject("Duplicate");
    // The plain references dangle once the object is destroyed; the weak one turns false and can
    // still be tested.
    engine::WeakRef<engine::SceneObject> duplicateRef(&duplicate);
    engine.Scenes().CreateObject("Child", &duplicate.GetTransform()).AddComponent<Bystander>();
    auto& second = duplicate.AddComponent<SceneSingleton>();
    // Read before the step, since the component is gone after it. A duplicate is turned away
    // without being initialised.
    EXPECT_EQ(second.initialized, 0);
    // Destruction takes effect during the step, so the checks on the removed objects come after
    // it.
    host.Step();
    EXPECT_FALSE(duplicateRef) << "the duplicate's object, children included, is destroyed";
    EXPECT_EQ(engine.Scenes().Find("Child"), nullptr);
    EXPECT_EQ(SceneSingleton::Instance(), &first);
    EXPECT_EQ(first.initialized, 1);
}

TEST(Manager, InstanceSearchesUntilOneIsFoundAndClearsWhenItGoes) {
    engine::HeadlessHost host;
    engine::Engine& engine = host.GetEngine();
    EXPECT_EQ(SceneSingleton::Instance(), nullptr);
    EXPECT_FALSE(SceneSingleton::HasInstance());

    // Built under an inactive parent: not found, not woken.
    engine::SceneObject& holder = engine.Scenes().CreateObject("Holder");
    // Deactivated before the manager is added below it, otherwise the manager would wake and
    // register straight away.
    holder.SetActive(false);
    engine::SceneObject& object = engine.Scenes().CreateObject("Manager", &holder.GetTransform());
    auto& manager = object.AddComponent<SceneSingleton>();
    EXPECT_EQ(SceneSingleton::Instance(), nullptr) << "inactive objects are not searched";

    // Setting the instance by hand needs neither search nor wake. It is withdrawn again so that
    // the wake further down finds the place empty and has to fill it.
    SceneSingleton::SetInstance(&manager);
    EXPECT_TRUE(SceneSingleton::HasInstance());
    SceneSingleton::SetInstance(nullptr);
    EXPECT_FALSE(SceneSingleton::HasInstance());

    holder.SetActive(true); // wakes: registers itself
    EXPECT_TRUE(SceneSingleton::HasInstance());
    EXPECT_EQ(manager.initialized, 1);

    engine.Scenes().Destroy(object);
    // The registration goes with the object, so Instance() does not hand out a pointer to a
    // destroyed manager.
    host.Step();
    EXPECT_FALSE(SceneSingleton::HasInstance());
    EXPECT_EQ(SceneSingleton::Instance(), nullptr);

    auto& next = engine.Scenes().CreateObject("Next").AddComponent<SceneSingleton>();
    EXPECT_EQ(SceneSingleton::Instance(), &next) << "a later manager takes the place";
    // The registration is reached through static calls and not through the host, so without this
    // clearing it could outlast the engine and reach the next test.
    host.Quit();
    EXPECT_FALSE(SceneSingleton::HasInstance()) << "quitting clears the registration";
}

// What counts is the order of waking, not of creation. Early is built first but sits under an
// inactive parent, so Late takes the place, and Early destroys its object when it wakes at last.
TEST(Manager, FoundBeforeItWakesItStaysTheInstance) {
    engine::HeadlessHost host;
    engine::Engine& engine = host.GetEngine();
    engine::SceneObject& holder = engine.Scenes().CreateObject("Holder");
    holder.SetActive(false);
    auto& early = engine.Scenes().CreateObject("Early", &holder.GetTransform()).AddComponent<SceneSingleton>();
    auto& late = engine.Scenes().CreateObject("Late").AddComponent<SceneSingleton>();
    EXPECT_EQ(SceneSingleton::Instance(), &late);
    holder.SetActive(true);
    EXPECT_EQ(early.initialized, 0);
    host.Step();
    EXPECT_EQ(SceneSingleton::Instance(), &late);
    EXPECT_EQ(engine.Scenes().Find("Early"), nullptr) << "the later-woken one destroyed itself";
}

TEST(PersistentManager, SurvivesTheUnloadOfItsSceneAndRejectsDuplicates) {
    engine::HeadlessHost host;
    engine::Engine& engine = host.GetEngine();
    engine::SceneManager& scenes = engine.Scenes();
    engine::Scene& boot = scenes.CreateScene("Boot");
    engine::Scene& level = scenes.CreateScene("Level");
    // Level is active while the manager is built in Boot, so the test can see that moving it
    // leaves the active scene alone.
    scenes.SetActiveScene(&level);

    engine::SceneObject& object = engine.Scenes().CreateObject("Kept", nullptr, &boot);
    auto& kept = object.AddComponent<KeptSingleton>();
    EXPECT_EQ(KeptSingleton::Instance(), &kept);
    EXPECT_EQ(kept.initialized, 1);
    ASSERT_NE(object.GetScene(), nullptr);
    // Waking moved the object out of Boot, which is what lets it outlive the unload below.
    EXPECT_EQ(object.GetScene()->Name(), PersistentSceneName);
    EXPECT_EQ(scenes.ActiveScene(), &level) << "the persistent scene does not become active";

    scenes.UnloadNow(boot);
    EXPECT_EQ(engine.Scenes().Find("Kept"), &object);
    EXPECT_EQ(KeptSingleton::Instance(), &kept);

    // The duplicate lives in another scene than the kept one and is still turned away, as the
    // registration spans scenes.
    engine.Scenes().CreateObject("Again", nullptr, &level).AddComponent<KeptSingleton>();
    host.Step();
    EXPECT_EQ(engine.Scenes().Find("Again"), nullptr);
    EXPECT_EQ(KeptSingleton::Instance(), &kept);

    // Persistence covers scene unloads, not an explicit Destroy, which clears the registration as
    // for a scene manager.
    engine.Scenes().Destroy(object);
    host.Step();
    EXPECT_FALSE(KeptSingleton::HasInstance());
}

} // namespace
} // namespace Velmora
