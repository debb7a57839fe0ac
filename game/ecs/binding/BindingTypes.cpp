/*
 * Describes the entity-binding components and their collision event enumeration to the type
 * registry, so that authored data can name them and fill their fields. Each Component call returns
 * a builder, and the Field calls chained to it pair a data name with a member pointer. The quoted
 * names are the ones data uses, so renaming a C++ member leaves data readable as long as its
 * string stays the same.
 */
#include "game/ecs/binding/BindingTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/CollisionEventType.h"
#include "game/ecs/binding/CollisionEventsDetector.h"
#include "game/ecs/binding/SceneObjectEntity.h"
#include "game/ecs/binding/SceneObjectEntityExtender.h"
#include "game/ecs/binding/hooks/AddBallComponent.h"
#include "game/ecs/binding/hooks/AddCustomShootAreaComponent.h"
#include "game/ecs/binding/hooks/AddHandsComponent.h"
#include "game/ecs/binding/hooks/AddObstacleComponent.h"
#include "game/ecs/binding/hooks/AddResourceComponent.h"

namespace Velmora {

void RegisterBindingTypes(engine::TypeRegistry& r) {
    // Enumeration members are matched by these names; a new member needs its own entry here before
    // data can use it.
    r.Enum<CollisionEventType>("CollisionEventType", {{"Enter", CollisionEventType::Enter},
                                                      {"Stay", CollisionEventType::Stay},
                                                      {"Exit", CollisionEventType::Exit}});
    r.Component<SceneObjectEntity>("SceneObjectEntity")
        .Field("componentProcessors", &SceneObjectEntity::componentProcessors);
    // Registered without fields: data can name the component but has nothing to set on it.
    r.Component<SceneObjectEntityExtender>("SceneObjectEntityExtender");
    r.Component<CollisionEventsDetector>("CollisionEventsDetector")
        .Field("detectStayEvents", &CollisionEventsDetector::detectStayEvents);
    r.Component<AddBallComponent>("AddBallComponent")
        .Field("originalTrailColor", &AddBallComponent::originalTrailColor)
        .Field("scoreMultiplierTrailColor", &AddBallComponent::scoreMultiplierTrailColor)
        .Field("ballTrail", &AddBallComponent::ballTrail)
        .Field("knockoutTrail", &AddBallComponent::knockoutTrail);
    r.Component<AddObstacleComponent>("AddObstacleComponent")
        .Field("obstacleType", &AddObstacleComponent::obstacleType)
        .Field("obstacleBody", &AddObstacleComponent::obstacleBody)
        .Field("verticalIndicator", &AddObstacleComponent::verticalIndicator);
    r.Component<AddHandsComponent>("AddHandsComponent");
    r.Component<AddResourceComponent>("AddResourceComponent")
        .Field("resource", &AddResourceComponent::resource);
    // Min applies to the Field call just before it, so another field added to this chain belongs
    // after Min or ahead of scoreMultiplier, not between the two.
    r.Component<AddCustomShootAreaComponent>("AddCustomShootAreaComponent")
        .Field("scoreMultiplier", &AddCustomShootAreaComponent::scoreMultiplier)
        .Min(1);
}

} // namespace Velmora
