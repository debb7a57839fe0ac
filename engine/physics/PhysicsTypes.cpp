/*
 * Tells the type registry which physics enumerations and components data files can use, and under
 * which names. Values bound with Property pass through a getter and a setter, so the setter's side
 * effects take place; values bound with Field are read and written directly as public members. Two
 * templates add the entries shared by colliders and by joints to each concrete type's builder, and
 * the type's own entries follow. The enumerations are registered ahead of the components that use
 * them.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Adds the entries that the four collider shapes share. The accessors take the concrete type T,
// while friction and bounciness are bound as members of the Collider base. Because the builder's
// type depends on T, the compiler needs the template keyword before each Property with explicit
// type arguments; Field deduces its arguments and does without.
template <typename T> void ColliderFields(TypeBuilder<T>& b) {
    b.template Property<bool>(
         "isTrigger", [](const T& c) { return c.IsTrigger(); }, [](T& c, bool v) { c.SetTrigger(v); })
        .template Property<Vector3>(
            "center", [](const T& c) { return c.Center(); }, [](T& c, Vector3 v) { c.SetCenter(v); })
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}

// Binds the public members of the Joint base directly. Writing connectedBody this way does not go
// through SetConnectedBody, so a joint that is already enabled keeps its old connection until it
// is next enabled.
template <typename T> void JointFields(TypeBuilder<T>& b) {
    b.Field("connectedBody", &Joint::connectedBody).Field("anchor", &Joint::anchor).Field("axis", &Joint::axis);
}

} // namespace

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // The strings are the spelling used in data, separate from the C++ enumerators, so renaming
    // one breaks the files that use it.
    registry.Enum<CollisionDetectionMode>("CollisionDetectionMode",
                                          {{"Discrete", CollisionDetectionMode::Discrete},
                                           {"Continuous", CollisionDetectionMode::Continuous},
                                           {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
                                           {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}});
    registry.Enum<CapsuleDirection>("CapsuleDirection", {{"X", CapsuleDirection::X},
                                                         {"Y", CapsuleDirection::Y},
                                                         {"Z", CapsuleDirection::Z}});

    // Each value goes through the Rigidbody setter, which stores it and tells the world only if
    // the body has a record. The same entries therefore work before and after the body joins.
    // Above(0) applies to mass, the property just before it; Bullet treats a mass of zero as a
    // static body.
    registry.Component<Rigidbody>("Rigidbody")
        .Property<float>(
            "mass", [](const Rigidbody& r) { return r.Mass(); }, [](Rigidbody& r, float v) { r.SetMass(v); })
        .Above(0)
        .Property<float>(
            "drag", [](const Rigidbody& r) { return r.Drag(); }, [](Rigidbody& r, float v) { r.SetDrag(v); })
        .Property<float>(
            "angularDrag", [](const Rigidbody& r) { return r.AngularDrag(); },
            [](Rigidbody& r, float v) { r.SetAngularDrag(v); })
        .Property<bool>(
            "useGravity", [](const Rigidbody& r) { return r.UseGravity(); },
            [](Rigidbody& r, bool v) { r.SetUseGravity(v); })
        .Property<bool>(
            "isKinematic", [](const Rigidbody& r) { return r.IsKinematic(); },
            [](Rigidbody& r, bool v) { r.SetKinematic(v); })
        .Property<bool>(
            "freezeRotation", [](const Rigidbody& r) { return r.FreezeRotation(); },
            [](Rigidbody& r, bool v) { r.SetFreezeRotation(v); })
        .Property<CollisionDetectionMode>(
            "collisionDetectionMode", [](const Rigidbody& r) { return r.DetectionMode(); },
            [](Rigidbody& r, CollisionDetectionMode v) { r.SetDetectionMode(v); });

    // The builder is kept in a named variable because ColliderFields takes it by non-const
    // reference; the shape's own entries are then added to the same builder.
    auto sphere = registry.Component<SphereCollider>("SphereCollider");
    ColliderFields(sphere);
    sphere.Property<float>(
        "radius", [](const SphereCollider& c) { return c.Radius(); }, [](SphereCollider& c, float v) { c.SetRadius(v); })
        .Above(0);

    auto box = registry.Component<BoxCollider>("BoxCollider");
    ColliderFields(box);
    box.Property<Vector3>(
        "size", [](const BoxCollider& c) { return c.Size(); }, [](BoxCollider& c, Vector3 v) { c.SetSize(v); })
        .Above(0);

    auto capsule = registry.Component<CapsuleCollider>("CapsuleCollider");
    ColliderFields(capsule);
    // The bounds differ on purpose of shape: radius has to be greater than 0, while height may be
    // 0 itself.
    capsule
        .Property<float>(
            "radius", [](const CapsuleCollider& c) { return c.Radius(); },
            [](CapsuleCollider& c, float v) { c.SetRadius(v); })
        .Above(0)
        .Property<float>(
            "height", [](const CapsuleCollider& c) { return c.Height(); },
            [](CapsuleCollider& c, float v) { c.SetHeight(v); })
        .Min(0)
        .Property<CapsuleDirection>(
            "direction", [](const CapsuleCollider& c) { return c.Direction(); },
            [](CapsuleCollider& c, CapsuleDirection v) { c.SetDirection(v); });

    auto mesh = registry.Component<MeshCollider>("MeshCollider");
    ColliderFields(mesh);
    // These are direct writes that do not call MeshChanged, so code that replaces the lists at run
    // time has to call it afterwards.
    mesh.Field("vertices", &MeshCollider::vertices).Field("triangles", &MeshCollider::triangles);

    // Does not use ColliderFields, so center is declared here again and the controller gets no
    // isTrigger, friction or bounciness entry.
    auto controller = registry.Component<CharacterController>("CharacterController");
    controller
        .Property<Vector3>(
            "center", [](const CharacterController& c) { return c.Center(); },
            [](CharacterController& c, Vector3 v) { c.SetCenter(v); })
        .Property<float>(
            "radius", [](const CharacterController& c) { return c.Radius(); },
            [](CharacterController& c, float v) { c.SetRadius(v); })
        .Above(0)
        .Property<float>(
            "height", [](const CharacterController& c) { return c.Height(); },
            [](CharacterController& c, float v) { c.SetHeight(v); })
        .Min(0)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance);

    auto character = registry.Component<CharacterJoint>("CharacterJoint");
    JointFields(character);
    character.Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit);

    auto hinge = registry.Component<HingeJoint>("HingeJoint");
    JointFields(hinge);
    // useLimits starts as false, so a data file that gives only minLimit and maxLimit leaves the
    // hinge unlimited.
    hinge.Field("useLimits", &HingeJoint::useLimits)
        .Field("minLimit", &HingeJoint::minLimit)
        .Field("maxLimit", &HingeJoint::maxLimit);
}

} // namespace engine
