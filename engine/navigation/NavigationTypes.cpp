/*
 * Describes the agent and surface components to the type registry, name by name. Fields that sit
 * directly in a component are bound as member pointers. The surface's build settings lie one
 * struct deeper, so each goes through a getter and setter pair and appears as a flat property of
 * the surface.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {
namespace {

// Both lambdas copy the member pointer, so the pair stays usable after the loop variable it was
// made from is gone.
template <typename M> auto Setting(M NavMeshBuildSettings::*member) {
    return std::pair{[member](const NavMeshSurface& s) { return s.settings.*member; },
                     [member](NavMeshSurface& s, M v) { s.settings.*member = v; }};
}

} // namespace

void RegisterNavigationTypes(TypeRegistry& registry) {
    registry.Component<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Above(0)
        .Field("height", &NavMeshAgent::height)
        .Above(0)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("updateRotation", &NavMeshAgent::updateRotation);

    auto surface = registry.Component<NavMeshSurface>("NavMeshSurface");
    surface.Field("layerMask", &NavMeshSurface::layerMask).Field("childrenOnly", &NavMeshSurface::childrenOnly);
    // The table allows one loop for all entries because they are all floats. Settings outside it,
    // such as maxEdgeLength and mergeRegionArea, are not registered here.
    const std::pair<const char*, float NavMeshBuildSettings::*> settings[] = {
        {"agentRadius", &NavMeshBuildSettings::agentRadius},
        {"agentHeight", &NavMeshBuildSettings::agentHeight},
        {"agentMaxClimb", &NavMeshBuildSettings::agentMaxClimb},
        {"agentMaxSlope", &NavMeshBuildSettings::agentMaxSlope},
        {"cellSize", &NavMeshBuildSettings::cellSize},
        {"cellHeight", &NavMeshBuildSettings::cellHeight},
        {"minRegionArea", &NavMeshBuildSettings::minRegionArea},
    };
    for (const auto& [name, member] : settings) {
        auto [get, set] = Setting(member);
        surface.Property<float>(name, get, set);
    }
}

} // namespace engine
