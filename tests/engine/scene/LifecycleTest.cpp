/*
 * Checks the order in which engine callbacks reach behaviours as scene objects are created,
 * activated, reparented, updated and torn down. Most tests build objects through the fixture,
 * advance the headless host frame by frame, and compare a shared journal, to which the recording
 * behaviours append "label.Method" entries, with an exact expected sequence. Because that journal
 * outlives a single test, it is emptied before each one, and often again mid-test to drop the
 * entries made while setting up. The last test uses its own small behaviours and a local log
 * instead, so that it can tell apart classes that implement different per-frame methods.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

using namespace enginetest;
using engine::HeadlessHost;
using engine::SceneObject;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentJournal().clear(); }
    HeadlessHost host{TestConfig(), 1.0 / 50.0}; // one fixed step per frame
    // Bound from host, so it must stay declared after it: members are initialised in declaration
    // order.
    engine::Engine& engine = host.GetEngine();

    // On an active object the component wakes inside AddComponent, so its Awake and OnEnable are
    // journalled under the default label and only later entries carry the given one. Tests that
    // compare whole journals therefore clear it after calling this, or create the object under an
    // inactive parent.
    RecordingBehaviour& Make(const std::string& name, const std::string& label,
                             engine::Transform* parent = nullptr) {
        SceneObject& o = engine.Scenes().CreateObject(name, parent);
        auto& b = o.AddComponent<RecordingBehaviour>();
        b.label = label;
        return b;
    }
};

TEST_F(LifecycleTest, WakesAtOnceAndStartsBeforeTheFirstUpdateOfAFrame) {
    // label is set after AddComponent, so the first entries carry the default label.
    SceneObject& o = engine.Scenes().CreateObject("A");
    o.AddComponent<RecordingBehaviour>();
    EXPECT_EQ(CurrentJournal(), (Journal{"R.Awake", "R.OnEnable"}));
    host.Step();
    // The second frame shows that Start is not repeated: it adds only the three per-frame entries.
    host.Step();
    EXPECT_EQ(CurrentJournal(), (Journal{"R.Awake", "R.OnEnable", "R.Start", "R.FixedUpdate", "R.Update",
                                         "R.LateUpdate", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivation) {
    SceneObject& parent = engine.Scenes().CreateObject("Parent");
    parent.SetActive(false);
    // The parent is already inactive, so nothing wakes here and the label is in place by the time
    // Awake is recorded as "c.Awake".
    Make("Child", "c", &parent.GetTransform());
    host.Step();
    EXPECT_TRUE(CurrentJournal().empty());

    parent.SetActive(true);
    EXPECT_EQ(CurrentJournal(), (Journal{"c.Awake", "c.OnEnable"}));
    // Toggling before any further frame shows that Awake happens once, while OnDisable and
    // OnEnable follow each change. Start is still pending and waits for the next step.
    parent.SetActive(false);
    parent.SetActive(true);
    host.Step();
    EXPECT_EQ(CurrentJournal(), (Journal{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start",
                                         "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryAncestor) {
    SceneObject& a = engine.Scenes().CreateObject("A");
    SceneObject& b = engine.Scenes().CreateObject("B", &a.GetTransform());
    SceneObject& c = engine.Scenes().CreateObject("C", &b.GetTransform());
    b.SetActive(false);
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_FALSE(b.ActiveInHierarchy());
    EXPECT_FALSE(c.ActiveInHierarchy());
    // ActiveSelf is the object's own flag, which an inactive ancestor leaves alone;
    // ActiveInHierarchy combines it with those above.
    EXPECT_TRUE(c.ActiveSelf());
    b.SetActive(true);
    a.SetActive(false);
    EXPECT_FALSE(c.ActiveInHierarchy());
    // Moving under an active parent activates it.
    c.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(c.ActiveInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    SceneObject& hidden = engine.Scenes().CreateObject("Hidden");
    hidden.SetActive(false);
    auto& b = Make("Mover", "m");
    CurrentJournal().clear();
    b.GetSceneObject().GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(CurrentJournal(), (Journal{"m.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButDoesNotStartOrUpdate) {
    SceneObject& o = engine.Scenes().CreateObject("A");
    o.SetActive(false);
    auto& b = o.AddComponent<RecordingBehaviour>();
    // Disabled before the object is first activated, which separates the two conditions: Awake
    // needs only an active object, while OnEnable, Start and the updates also need an enabled
    // component.
    b.SetEnabled(false);
    o.SetActive(true);
    host.Step();
    EXPECT_EQ(CurrentJournal(), (Journal{"R.Awake"}));
    b.SetEnabled(true);
    host.Step();
    EXPECT_EQ(CurrentJournal(),
              (Journal{"R.Awake", "R.OnEnable", "R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
    auto& parent = Make("P", "p");
    Make("C", "c", &parent.GetTransform());
    host.Step();
    CurrentJournal().clear();
    engine::WeakRef<SceneObject> ref(&parent.GetSceneObject());
    engine.Scenes().Destroy(parent.GetSceneObject());
    engine.Scenes().Destroy(parent.GetSceneObject()); // harmless repeat
    // Destroy has only queued the object, so the weak reference still resolves until the step
    // below completes.
    EXPECT_TRUE(ref);
    host.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.Scenes().ObjectCount(), 0u);
    // Teardown goes through the subtree twice, parent first each time: everything is disabled
    // before anything is destroyed.
    EXPECT_EQ(Filter(CurrentJournal(), {"OnDisable", "OnDestroy"}),
              (Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    host.Step();
    // The journal was not cleared between the two steps, so the 2 is one Update each from p and c
    // in the first; the second step adds none.
    EXPECT_TRUE(Filter(CurrentJournal(), {"Update"}).size() == 2u); // only the frame it was destroyed in
}

// IsDestroyed and WeakRef agree: true once torn down, at once for DestroyImmediate and at the end of
// the frame for Destroy (the object still updates in the frame it was passed to Destroy).
TEST_F(LifecycleTest, IsDestroyedOnceTornDown) {
    struct Case {
        const char* name;
        std::function<void(engine::Engine&, RecordingBehaviour&)> destroy;
        // Drives both expectations below: whether the component is gone before the next step, and
        // whether it gets 0 or 1 further Update.
        bool destroyedAtOnce;
    };
    const Case cases[] = {
        {"Destroy object",
         [](engine::Engine& e, RecordingBehaviour& b) { e.Scenes().Destroy(b.GetSceneObject()); }, false},
        {"Destroy component", [](engine::Engine& e, RecordingBehaviour& b) { e.Scenes().Destroy(b); }, false},
        {"DestroyImmediate object",
         [](engine::Engine& e, RecordingBehaviour& b) { e.Scenes().DestroyImmediate(b.GetSceneObject()); },
         true},
        {"DestroyImmediate component",
         [](engine::Engine& e, RecordingBehaviour& b) { e.Scenes().DestroyImmediate(b); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& b = Make("A", "a");
        std::shared_ptr<engine::EngineObject> keep = b.shared_from_this(); // to ask after it was freed
        // The weak reference must turn null even though keep still owns the memory, so it reports
        // teardown and not the release of the last owner.
        engine::WeakRef<RecordingBehaviour> ref(&b);
        host.Step();
        CurrentJournal().clear();
        c.destroy(engine, b);
        EXPECT_EQ(keep->IsDestroyed(), c.destroyedAtOnce);
        EXPECT_EQ(ref.Get() == nullptr, c.destroyedAtOnce);
        host.Step();
        EXPECT_TRUE(keep->IsDestroyed());
        EXPECT_EQ(ref.Get(), nullptr);
        EXPECT_EQ(Filter(CurrentJournal(), {"Update"}).size(), c.destroyedAtOnce ? 0u : 1u);
        // The component cases leave their object behind; removing it lets the next case start
        // without a second "A".
        if (SceneObject* left = engine.Scenes().Find("A")) engine.Scenes().DestroyImmediate(*left);
    }
}

struct DetachRecorder : RecordingBehaviour {
    void OnDetached() override { Note("OnDetached"); }
};

// Every attached component hears of its end, whether or not it woke: listeners set up while it was
// built or injected can always be removed.
TEST_F(LifecycleTest, OnDetachedReachesEveryComponentWokenOrNot) {
    RegisterTestTypes();
    struct Case {
        const char* name;
        std::function<void(engine::Engine&)> run;
        Journal expected;
    };
    auto attach = [](SceneObject& o) -> DetachRecorder& {
        auto& d = o.AddComponent<DetachRecorder>();
        d.label = "d";
        return d;
    };
    const Case cases[] = {
        {"woke, then destroyed",
         [&](engine::Engine& e) {
             SceneObject& o = e.Scenes().CreateObject("Awake");
             attach(o);
             e.Scenes().DestroyImmediate(o);
         },
         {"d.OnDisable", "d.OnDestroy", "d.OnDetached"}}, // it woke before it had its label
        {"never activated, then destroyed",
         [&](engine::Engine& e) {
             SceneObject& o = e.Scenes().CreateObject("Asleep");
             o.SetActive(false);
             attach(o);
             e.Scenes().Destroy(o);
         },
         {"d.OnDetached"}},
        {"deactivated while being built, then its scene unloads",
         [&](engine::Engine& e) {
             // The hook runs while LoadNow is building the scene, before the new component wakes.
             // Had it woken first, SetActive(false) would have added "d.OnDisable" to the journal.
             int hook = e.Scenes().AddObjectsBuiltHook([&](const engine::BuiltObjects& built) {
                 SceneObject& root = *built.roots.front();
                 attach(root);
                 root.SetActive(false); // the way a behaviour hides its object while it is injected
             });
             e.Scenes().LoadNow("Basic");
             // Removed straight after the load so that it cannot act on objects built later.
             e.Scenes().RemoveObjectsBuiltHook(hook);
             e.Scenes().UnloadNow(*e.Scenes().GetSceneByName("Basic"));
         },
         {"d.OnDetached"}},
        {"component destroyed alone before it woke",
         [&](engine::Engine& e) {
             SceneObject& o = e.Scenes().CreateObject("Asleep");
             o.SetActive(false);
             e.Scenes().DestroyImmediate(attach(o));
         },
         {"d.OnDetached"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentJournal().clear();
        c.run(engine);
        // Completes the teardown that the Destroy case only queued; the other cases have finished
        // theirs by now.
        host.Step();
        // Keeps only the teardown entries of the component under test. The rfind call with
        // position 0 is a prefix test, so "R.Awake", logged before the label was set, is dropped,
        // while "d.OnDestroy" stays.
        Journal mine;
        for (const auto& entry : CurrentJournal())
            if (entry.rfind("d.", 0) == 0 && entry != "d.Update" && entry != "d.FixedUpdate" &&
                entry != "d.LateUpdate" && entry != "d.Start")
                mine.push_back(entry);
        EXPECT_EQ(mine, c.expected);
    }
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    auto& b = Make("A", "a");
    SceneObject& o = b.GetSceneObject();
    engine.Scenes().DestroyImmediate(b);
    EXPECT_EQ(o.GetComponent<RecordingBehaviour>(), nullptr);
    EXPECT_EQ(Filter(CurrentJournal(), {"OnDisable", "OnDestroy"}), (Journal{"a.OnDisable", "a.OnDestroy"}));
    host.Step();
    EXPECT_EQ(engine.Scenes().ObjectCount(), 1u);
}

TEST_F(LifecycleTest, RunEndsWithApplicationQuitOnce) {
    Make("A", "a");
    host.Run(0.1);
    host.Quit();
    // Run followed by Quit must leave a single entry, not one for each call.
    EXPECT_EQ(Filter(CurrentJournal(), {"OnApplicationQuit"}), (Journal{"a.OnApplicationQuit"}));
    engine.RaiseApplicationPause(true);
    EXPECT_EQ(CurrentJournal().back(), "a.Pause");
}

TEST_F(LifecycleTest, MessagesReachTheObjectOrTheWholeSubtree) {
    auto& root = Make("Root", "root");
    auto& child = Make("Child", "child", &root.GetTransform());
    child.GetSceneObject().SetActive(false); // inactive objects get messages too
    // Created below an inactive object, so this behaviour has not woken, yet the broadcast must
    // still reach it.
    Make("Grandchild", "grand", &child.GetTransform());
    SceneObject& plain = engine.Scenes().CreateObject("Plain", &root.GetTransform()); // no receiver: fine
    (void)plain;
    CurrentJournal().clear();
    root.GetSceneObject().SendMessage("StartPooled");
    EXPECT_EQ(CurrentJournal(), (Journal{"root.StartPooled"}));
    CurrentJournal().clear();
    root.GetSceneObject().BroadcastMessage("DestroyPooled");
    EXPECT_EQ(CurrentJournal(),
              (Journal{"root.DestroyPooled", "child.DestroyPooled", "grand.DestroyPooled"}));
}

TEST_F(LifecycleTest, ComponentLookups) {
    auto& root = Make("Root", "root");
    SceneObject& mid = engine.Scenes().CreateObject("Mid", &root.GetTransform());
    auto& deep = Make("Deep", "deep", &mid.GetTransform());
    mid.SetActive(false);
    EXPECT_EQ(root.GetSceneObject().GetComponentInChildren<RecordingBehaviour>(), &root);
    // The search includes the starting object but by default skips inactive ones, and mid makes
    // its whole subtree inactive. Passing true includes them, which is why the counts below are 2
    // (root and deep) and 1 (root alone).
    EXPECT_EQ(mid.GetComponentInChildren<RecordingBehaviour>(), nullptr);
    EXPECT_EQ(mid.GetComponentInChildren<RecordingBehaviour>(true), &deep);
    EXPECT_EQ(root.GetSceneObject().GetComponentsInChildren<RecordingBehaviour>(true).size(), 2u);
    EXPECT_EQ(root.GetSceneObject().GetComponentsInChildren<RecordingBehaviour>().size(), 1u);
    // The upward search also starts at the object itself, and finds deep although its parent is
    // inactive; mid has no such component, so its search goes on to root.
    EXPECT_EQ(deep.GetSceneObject().GetComponentInParent<RecordingBehaviour>(), &deep);
    EXPECT_EQ(mid.GetComponentInParent<RecordingBehaviour>(), &root);
}

// Behaviours with one per-frame method each; the Update one may run an action once.
class UpdateOnly final : public engine::Behaviour {
public:
    std::string label;
    // Not owned, and dereferenced unchecked in Update, so it must be set before the first frame
    // that updates this behaviour.
    std::vector<std::string>* log = nullptr;
    std::function<void()> once;

protected:
    void Update() override {
        log->push_back(label + ".Update");
        // The action is moved out of the member before it runs, so later frames find it empty.
        if (auto action = std::exchange(once, nullptr)) action();
    }
};

class LateUpdateOnly final : public engine::Behaviour {
public:
    std::string label;
    std::vector<std::string>* log = nullptr;

protected:
    void LateUpdate() override { log->push_back(label + ".LateUpdate"); }
};

// The frame loop walks, for each per-frame method, the behaviours whose class has it: in the order they
// woke, without one torn down earlier in the same walk, and with one woken during a walk from the next.
TEST_F(LifecycleTest, EachPerFrameMethodReachesTheBehavioursHavingItInTheOrderTheyWoke) {
    std::vector<std::string> log;
    // The type cannot be deduced from the label, hence the explicit operator() calls below. The
    // log pointer is set after the component wakes, which is early enough because only the
    // per-frame methods use it.
    auto make = [&]<typename T>(const std::string& label) -> T& {
        auto& b = engine.Scenes().CreateObject(label).AddComponent<T>();
        b.label = label;
        b.log = &log;
        return b;
    };
    auto& a = make.template operator()<UpdateOnly>("A");
    make.template operator()<LateUpdateOnly>("B");
    auto& c = make.template operator()<UpdateOnly>("C");
    host.Step();
    host.Step();
    // B woke before C but comes after it here: the Update walk finishes for all behaviours before
    // the LateUpdate walk begins.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "C.Update", "B.LateUpdate", "A.Update", "C.Update",
                                             "B.LateUpdate"}));

    // Runs inside A's Update, in the middle of the walk. C is next in line and must be skipped,
    // while D wakes now but waits for the following frame, where it comes after A.
    a.once = [&] {
        engine.Scenes().DestroyImmediate(c.GetSceneObject());
        make.template operator()<UpdateOnly>("D");
    };
    log.clear();
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "B.LateUpdate"}));
    log.clear();
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "D.Update", "B.LateUpdate"}));
}

} // namespace
