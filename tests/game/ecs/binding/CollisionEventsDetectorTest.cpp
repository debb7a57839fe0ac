// Trigger contacts become Trigger input entities: attributed to the bound objects on both sides,
// seen by trigger systems later in the same physics step and destroyed in that step's cleanup.

#include "BindingTestSupport.h"

#include "ecs/Systems.h"
#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Components.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "game/ecs/binding/CollisionEventsDetector.h"
#include "game/ecs/binding/TriggerReactiveSystem.h"

namespace bindingtest {
namespace {

using Velmora::CollisionEventType;
using Velmora::GameEntity;
using Velmora::InputEntity;

// Stands in the tree as an ordinary system, so the contacts of a step arise inside
// systems.Execute() and the systems added after it can react before Cleanup runs. One Execute() is
// one step of 0.02 seconds.
class StepPhysicsSystem final : public ecs::IExecuteSystem {
public:
    explicit StepPhysicsSystem(engine::PhysicsWorld& world) : _world(world) {}
    void Execute() override { _world.Simulate(0.02f); }

private:
    engine::PhysicsWorld& _world;
};

// The defaulted comparison checks both pointers and the type, so a whole list of events can be
// compared in order. Entities are matched by address and are not read through these pointers.
struct SeenTrigger {
    GameEntity* detector;
    GameEntity* trigger;
    CollisionEventType type;
    bool operator==(const SeenTrigger&) const = default;
};

// Takes every event of one type.
class TriggerLogSystem final : public Velmora::TriggerReactiveSystem {
public:
    TriggerLogSystem(Velmora::Contexts& contexts, CollisionEventType type, std::vector<SeenTrigger>& seen)
        : TriggerReactiveSystem(contexts, type), _seen(seen) {}

protected:
    // Both filters let everything through, a null trigger entity included.
    // UnboundSidesReportNothingOrANullTriggerEntity depends on that, since a refusal here would
    // hide the event it expects.
    bool FilterDetectorEntity(GameEntity*) override { return true; }
    bool FilterTriggerEntity(GameEntity*) override { return true; }
    void Execute(InputEntity* data, GameEntity* detector, GameEntity* trigger) override {
        // The type is copied out now because the Input entity behind data is destroyed in the
        // cleanup of the same step, while the tests read the list afterwards.
        _seen.push_back({detector, trigger, data->trigger()->eventType});
    }

private:
    std::vector<SeenTrigger>& _seen;
};

// A trigger volume at the origin and a ball whose collider sits on a child of its bound root.
class CollisionEventsDetectorTest : public BindingScene {
protected:
    // Builds the scene but runs no frame, so the objects are not bound yet. A test calls Frame()
    // first when it needs their entities, and may add objects or change the detector before doing
    // so.
    CollisionEventsDetectorTest() : world(engine.GetModule<engine::PhysicsWorld>()) {
        volume = &Bound("Volume");
        auto& box = volume->AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        detector = &volume->AddComponent<Velmora::CollisionEventsDetector>();

        ball = &Bound("Ball");
        // The ball waits outside the volume, and without gravity it does not fall between steps,
        // so where it is depends on the position each step gives it.
        ball->GetTransform().SetPosition({-3, 0, 0});
        ball->AddComponent<engine::Rigidbody>().SetUseGravity(false);
        // Shell has no binding of its own. An event that names the ball's entity therefore shows
        // that the search went up from the touched collider to the bound root.
        engine.Scenes().CreateObject("Shell", &ball->GetTransform())
            .AddComponent<engine::SphereCollider>()
            .SetRadius(0.25f);

        // The order matters: physics creates the Trigger entities, the log systems read them, and
        // the cleanup destroys them. With the log systems ahead of physics, the entities of a step
        // would be gone before the next Execute() could show them.
        systems.Add<StepPhysicsSystem>(world);
        // One log system for each type, all writing to the same list. Events of one step would
        // therefore be listed as Enter, Stay, Exit whatever order the contacts came in, which is
        // why the tests move the ball one step at a time.
        for (auto type : {CollisionEventType::Enter, CollisionEventType::Stay, CollisionEventType::Exit})
            systems.Add<TriggerLogSystem>(contexts, type, seen);
        systems.Add<Velmora::InputCleanupSystems>(contexts);
    }

    // One physics step of the tree with the ball at x; returns the trigger entities alive before cleanup.
    int StepWithBallAt(float x) {
        ball->GetTransform().SetPosition({x, 0, 0});
        systems.Execute();
        // Counted between Execute() and Cleanup(), the one moment when the entities of this step
        // can be seen. After the cleanup the count would be 0 whether or not there had been a
        // contact.
        int alive = contexts.input.Count();
        systems.Cleanup();
        return alive;
    }

    engine::PhysicsWorld& world;
    engine::SceneObject* volume = nullptr;
    engine::SceneObject* ball = nullptr;
    Velmora::CollisionEventsDetector* detector = nullptr;
    std::vector<SeenTrigger> seen;
    ecs::Systems systems;
};

TEST_F(CollisionEventsDetectorTest, EventsNameTheBoundAncestorAndLiveUntilTheStepsCleanup) {
    // The entities exist once the bindings have started, so EntityOf is asked after this frame.
    Frame();
    GameEntity* volumeEntity = EntityOf(*volume);
    GameEntity* ballEntity = EntityOf(*ball);
    ASSERT_TRUE(volumeEntity && ballEntity);

    EXPECT_EQ(StepWithBallAt(-3), 0);
    EXPECT_EQ(StepWithBallAt(0), 1) << "the contact's entity exists while the step's systems run";
    EXPECT_EQ(contexts.input.Count(), 0) << "and the cleanup destroys it";
    EXPECT_EQ(seen, (std::vector<SeenTrigger>{{volumeEntity, ballEntity, CollisionEventType::Enter}}));

    seen.clear();
    // At 0.1 the ball is still inside, which would be a Stay, and at 3 it has left, which is the
    // Exit. The detector's flag is untouched here, so this also fixes its default as off.
    StepWithBallAt(0.1f);
    StepWithBallAt(3);
    EXPECT_EQ(seen, (std::vector<SeenTrigger>{{volumeEntity, ballEntity, CollisionEventType::Exit}}))
        << "no Stay without detectStayEvents";
}

TEST_F(CollisionEventsDetectorTest, StayIsReportedAtEveryStepOnlyWithDetectStayEvents) {
    // Both rounds use the same scene. Each ends with the ball at 3, outside the volume, so the
    // second round begins with a new Enter and not in the middle of a contact.
    for (bool detectStay : {false, true}) {
        SCOPED_TRACE(detectStay ? "detectStayEvents" : "no stay events");
        detector->detectStayEvents = detectStay;
        Frame();
        seen.clear();
        StepWithBallAt(0);
        StepWithBallAt(0.1f);
        StepWithBallAt(0.2f);
        StepWithBallAt(3);
        int stays = 0;
        for (const SeenTrigger& s : seen)
            stays += s.type == CollisionEventType::Stay;
        // The four steps at 0, 0.1, 0.2 and 3 amount to Enter, Stay, Stay, Exit, hence two stays
        // with the flag and none without it.
        EXPECT_EQ(stays, detectStay ? 2 : 0);
        EXPECT_EQ(seen.front().type, CollisionEventType::Enter);
        EXPECT_EQ(seen.back().type, CollisionEventType::Exit);
    }
}

TEST_F(CollisionEventsDetectorTest, ContactsWithItsOwnBindingAreNotReported) {
    // A body under the detector's own binding, inside its volume: a character's ragdoll bone under its
    // pickup detector, touched at every step.
    auto& bone = engine.Scenes().CreateObject("Bone", &volume->GetTransform());
    // Kinematic, so neither gravity nor a contact moves the bone out of the volume. It has no
    // binding of its own, and the nearest one above it is the detector's.
    bone.AddComponent<engine::Rigidbody>().SetKinematic(true);
    bone.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    // With stay events on, a contact with the bone that slipped through would show at every step
    // and not just at the first.
    detector->detectStayEvents = true;
    Frame();
    // The ball is kept away for two steps, so an event seen here could come from the bone alone.
    StepWithBallAt(-3);
    StepWithBallAt(-3);
    EXPECT_TRUE(seen.empty());
    StepWithBallAt(0);
    EXPECT_EQ(seen, (std::vector<SeenTrigger>{{EntityOf(*volume), EntityOf(*ball), CollisionEventType::Enter}}))
        << "other bindings are still reported";
}

TEST_F(CollisionEventsDetectorTest, UnboundSidesReportNothingOrANullTriggerEntity) {
    engine::ScopedLogCapture log;
    // The volume is bound only once it starts: before that it reports nothing.
    StepWithBallAt(0);
    // The ball leaves again before the volume is bound, so no contact is under way when the bound
    // part of the test begins.
    StepWithBallAt(3);
    EXPECT_TRUE(seen.empty());

    Frame();
    // A collider of no binding at all.
    auto& stray = engine.Scenes().CreateObject("Stray");
    stray.GetTransform().SetPosition({-3, 0, 0});
    stray.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    stray.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    // A binding that could not bind: its contacts name no entity.
    auto& unbound = Bound("Unbound", {"NoSuchProcessor"});
    // Placed apart from the ball and the stray collider and outside the volume, so that its Enter
    // falls in the step that is checked.
    unbound.GetTransform().SetPosition({3, 3, 0});
    unbound.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    unbound.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    Frame();

    // Both bodies enter in the same step while the ball stays outside. The single expected event
    // is the one of Unbound, whose binding has no entity to name; Stray has no binding and adds
    // nothing.
    stray.GetTransform().SetPosition({0, 0, 0});
    unbound.GetTransform().SetPosition({0.1f, 0, 0});
    StepWithBallAt(3);
    EXPECT_EQ(seen, (std::vector<SeenTrigger>{{EntityOf(*volume), nullptr, CollisionEventType::Enter}}));

    seen.clear();
    // Takes the entity from the detector's side. The ball then enters a volume that still stands
    // in the scene, yet there is no entity left to attribute the contact to.
    BindingOf(*volume).DestroyEntity();
    StepWithBallAt(0);
    EXPECT_TRUE(seen.empty()) << "an unbound detector reports nothing";
}

// Filters: event type first, then the detector, then the trigger entity, stopping at the first "no".
class FilterOrderSystem final : public Velmora::TriggerReactiveSystem {
public:
    // Listens for Exit alone, and writes each filter call into the caller's list so that the order
    // of the questions can be checked as well as the outcome.
    FilterOrderSystem(Velmora::Contexts& contexts, bool detectorPasses, std::vector<std::string>& asked)
        : TriggerReactiveSystem(contexts, CollisionEventType::Exit), _detectorPasses(detectorPasses),
          _asked(asked) {}
    int executed = 0;

protected:
    bool FilterDetectorEntity(GameEntity*) override {
        _asked.push_back("detector");
        return _detectorPasses;
    }
    bool FilterTriggerEntity(GameEntity* trigger) override {
        _asked.push_back("trigger");
        // Refusing null lets a case choose the answer of this filter by leaving out the trigger
        // entity.
        return trigger != nullptr;
    }
    void Execute(InputEntity*, GameEntity*, GameEntity*) override { ++executed; }

private:
    bool _detectorPasses;
    std::vector<std::string>& _asked;
};

TEST_F(CollisionEventsDetectorTest, TriggerSystemsFilterByTypeThenDetectorThenTrigger) {
    struct Case {
        const char* name;
        CollisionEventType type;
        bool detectorPasses;
        bool withTrigger;
        std::vector<std::string> asked;
        int executed;
    };
    // With an Enter event neither filter is asked. A refused detector leaves the trigger unasked,
    // and a null trigger is refused after both questions, so Execute runs in the last case alone.
    const std::vector<Case> cases = {
        {"another type", CollisionEventType::Enter, true, true, {}, 0},
        {"detector refused", CollisionEventType::Exit, false, true, {"detector"}, 0},
        {"trigger refused", CollisionEventType::Exit, true, false, {"detector", "trigger"}, 0},
        {"both pass", CollisionEventType::Exit, true, true, {"detector", "trigger"}, 1},
    };
    GameEntity* detectorEntity = contexts.game.CreateEntity();
    GameEntity* triggerEntity = contexts.game.CreateEntity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> asked;
        FilterOrderSystem system(contexts, c.detectorPasses, asked);
        // The event is made by hand, without physics, and after the system is built, so that the
        // system is already there when the event appears.
        contexts.input.CreateEntity()->AddTrigger(detectorEntity, c.withTrigger ? triggerEntity : nullptr,
                                                  c.type);
        // Called through the interface because the three-argument Execute declared in the class
        // hides the one without arguments.
        static_cast<ecs::IExecuteSystem&>(system).Execute();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(system.executed, c.executed);
        // Removes this case's event so that the next system starts with an empty Input context.
        contexts.input.DestroyAllEntities();
    }
}

} // namespace
} // namespace bindingtest
