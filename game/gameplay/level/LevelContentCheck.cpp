/*
 * Refuses to load a level scene that a round could not be played in, by throwing from the
 * installer step of the scene's build. InstallBindings passes the scene's root objects to Missing
 * and, if that finds nothing, to Misplaced. The helpers behind both append readable phrases to a
 * list handed down to them, so one exception can report several problems together. The basket,
 * spawn points and shooting spots are recognised by a processor name on their entity binding,
 * through WithProcessor; the player is recognised by its AddPlayerComponent.
 */
#include "game/gameplay/level/LevelContentCheck.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ecs/binding/CollisionEventsDetector.h"
#include "game/ecs/binding/SceneObjectEntity.h"
#include "game/gameplay/AddPlayerComponent.h"
#include "game/gameplay/balls/BallStackBehaviour.h"

namespace Velmora {
namespace {

// The objects under `roots` whose entity binding runs the processor `processor`.
std::vector<engine::SceneObject*> WithProcessor(const std::vector<engine::SceneObject*>& roots, const char* processor) {
    std::vector<engine::SceneObject*> found;
    std::vector<SceneObjectEntity*> bindings;
    for (engine::SceneObject* root : roots) {
        // The buffer is reused between roots and emptied here, so bindings of an earlier root are
        // not counted again under the next one.
        bindings.clear();
        root->GetComponentsInChildren(bindings);
        for (SceneObjectEntity* binding : bindings) {
            const auto& names = binding->componentProcessors;
            if (std::find(names.begin(), names.end(), processor) != names.end())
                found.push_back(&binding->GetSceneObject());
        }
    }
    return found;
}

// Looks for the basket first and then for its two parts beneath that basket, not in the whole
// scene. A score trigger lying elsewhere in the level therefore does not satisfy the check.
void CheckBasket(const std::vector<engine::SceneObject*>& roots, std::vector<std::string>& missing) {
    const auto baskets = WithProcessor(roots, "AddBasketComponent");
    if (baskets.empty()) {
        missing.emplace_back("the basket (an object whose entity runs AddBasketComponent)");
        // Without a basket there is nothing to search and no name to print, so its parts are not
        // reported separately.
        return;
    }
    // Wrapped in a list of one so that WithProcessor can search this subtree alone. If there are
    // several baskets only the first is examined here; CheckSingles reports the surplus.
    const std::vector<engine::SceneObject*> basket{baskets.front()};
    if (WithProcessor(basket, "AddScoreDetectorComponent").empty())
        missing.push_back(fmt::format("the score trigger of basket '{}' (AddScoreDetectorComponent)", basket.front()->Name()));
    if (WithProcessor(basket, "AddBallMagnetComponent").empty())
        missing.push_back(fmt::format("the magnet point of basket '{}' (AddBallMagnetComponent)", basket.front()->Name()));
}

// Finds the first player marker under the roots, then checks the components a round uses on that
// object. The ball stack must sit on the marker's own object, while the pickup detector may be on
// a child.
void CheckPlayer(const std::vector<engine::SceneObject*>& roots, std::vector<std::string>& missing) {
    AddPlayerComponent* marker = nullptr;
    // The assignment inside the condition is deliberate: the loop stops at the first root that
    // yields a marker, and if none does, marker is left null for the test below.
    for (engine::SceneObject* root : roots)
        if ((marker = root->GetComponentInChildren<AddPlayerComponent>())) break;
    if (!marker) {
        missing.emplace_back("the player (an object with AddPlayerComponent)");
        return;
    }
    engine::SceneObject& player = marker->GetSceneObject();
    auto* stack = player.GetComponent<BallStackBehaviour>();
    if (!stack) {
        // The two anchors are fields of the stack, so they are looked at only when the stack
        // exists; a missing stack gives one phrase, not three.
        missing.push_back(fmt::format("the BallStackBehaviour of player '{}'", player.Name()));
    } else {
        if (!stack->activeBallParent)
            missing.push_back(fmt::format("the hands of player '{}' (BallStackBehaviour.activeBallParent)", player.Name()));
        if (!stack->stackedBallsParent)
            missing.push_back(
                fmt::format("the column base of player '{}' (BallStackBehaviour.stackedBallsParent)", player.Name()));
    }
    if (!player.GetComponentInChildren<CollisionEventsDetector>())
        missing.push_back(fmt::format("the pickup detector of player '{}' (a CollisionEventsDetector)", player.Name()));
}

// A round reads these as the one of their kind: a second one is not an extra but a broken level.
void CheckSingles(const std::vector<engine::SceneObject*>& roots, std::vector<std::string>& problems) {
    std::vector<AddPlayerComponent*> players;
    for (engine::SceneObject* root : roots) {
        std::vector<AddPlayerComponent*> found;
        root->GetComponentsInChildren(found);
        players.insert(players.end(), found.begin(), found.end());
    }
    // The size test also guards the indices 0 and 1. With three players the message says 3 but
    // names the first two found.
    if (players.size() > 1)
        problems.push_back(fmt::format("{} players ('{}' and '{}'); a level holds one", players.size(),
                                       players[0]->GetSceneObject().Name(), players[1]->GetSceneObject().Name()));
    for (const char* processor : {"AddBasketComponent", "AddPlayerSpawnPointComponent", "AddEnemySpawnPointComponent"}) {
        const auto found = WithProcessor(roots, processor);
        if (found.size() > 1)
            problems.push_back(fmt::format("{} objects running {} ('{}' and '{}'); a level holds one", found.size(),
                                           processor, found[0]->Name(), found[1]->Name()));
    }
}

// Whether something standing at `world` is in the box collider: a point a little above its feet, in
// the box's own space (a turned box is judged as it stands), more than `margin` inside its sides.
bool Inside(const engine::BoxCollider& box, const engine::Vector3& world, float margin) {
    // The lift of 0.25 takes the probe off the plane where an object's feet and a wall's bottom
    // face may meet. On that plane the strict height comparison below would answer false for
    // something standing in the middle of the wall.
    const engine::Vector3 probe = world + engine::Vector3(0, 0.25f, 0);
    const engine::Vector3 local = box.GetTransform().InverseTransformPoint(probe) - box.Center();
    const engine::Vector3 half = box.Size() * 0.5f;
    // The margin narrows the box only sideways, so touching a wall is allowed. For a box 1 wide
    // and a margin of 0.05, the limit is 0.45: a local x of 0.44 counts as inside and 0.46 does
    // not.
    return std::abs(local.x) < half.x - margin && std::abs(local.y) < half.y && std::abs(local.z) < half.z - margin;
}

// Where the characters start and the basket, spawn points and shooting spots stand: on the field's
// floor ("Field/Floor", a box collider), inside its extent and not inside one of the field's walls.
void CheckPlacements(const std::vector<engine::SceneObject*>& roots, std::vector<std::string>& problems) {
    engine::SceneObject* field = nullptr;
    for (engine::SceneObject* root : roots)
        if (root->Name() == "Field") field = root;
    engine::Transform* floorObject = field ? field->GetTransform().Find("Floor") : nullptr;
    const auto* floor = floorObject ? floorObject->GetSceneObject().GetComponent<engine::BoxCollider>() : nullptr;
    if (!floor) return; // a level without the usual field (tests, tutorials) places things itself
    std::vector<const engine::BoxCollider*> walls;
    // Triggers are left out because they do not block anything, and the floor because objects are
    // meant to stand on it.
    for (engine::BoxCollider* box : field->GetComponentsInChildren<engine::BoxCollider>())
        if (box != floor && !box->IsTrigger()) walls.push_back(box);

    // Players are collected first, then the objects found by processor. The search before each
    // insertion keeps an object that runs two of these processors from being reported twice.
    std::vector<engine::SceneObject*> placed;
    for (engine::SceneObject* root : roots)
        for (AddPlayerComponent* player : root->GetComponentsInChildren<AddPlayerComponent>())
            placed.push_back(&player->GetSceneObject());
    // The opponent is judged by its spawn point: a level may start it elsewhere on purpose.
    for (const char* processor : {"AddBasketComponent", "AddPlayerSpawnPointComponent",
                                  "AddEnemySpawnPointComponent", "AddBallSpawnPointComponent",
                                  "AddEnemyShootingPointComponent"})
        for (engine::SceneObject* object : WithProcessor(roots, processor))
            if (std::find(placed.begin(), placed.end(), object) == placed.end()) placed.push_back(object);

    constexpr float Tolerance = 0.05f; // authored heights are rounded
    const engine::Vector3 half = floor->Size() * 0.5f;
    for (engine::SceneObject* object : placed) {
        const engine::Vector3 at = object->GetTransform().Position();
        // Comparing in the floor's own space, relative to the collider's centre, keeps the test
        // right for a floor that is moved or turned.
        const engine::Vector3 local = floor->GetTransform().InverseTransformPoint(at) - floor->Center();
        const std::string where = fmt::format("'{}' at ({}, {}, {})", object->Name(), at.x, at.y, at.z);
        // Here the tolerance widens the allowed area. A floor 10 wide has a half extent of 5, so a
        // local x of 5.04 passes and 5.06 is reported.
        if (std::abs(local.x) > half.x + Tolerance || std::abs(local.z) > half.z + Tolerance) {
            problems.push_back(where + " is outside the field (the extent of 'Field/Floor')");
            // One phrase per object: once it is off the field, its height and the walls are not
            // examined.
            continue;
        }
        // half.y is the floor's top face. With a floor 1 thick, a local y of 0.46 passes and 0.44
        // is below. There is no upper limit, so objects raised above the floor are accepted.
        if (local.y < half.y - Tolerance) {
            problems.push_back(where + " is below the floor");
            continue;
        }
        for (const engine::BoxCollider* wall : walls)
            if (Inside(*wall, at, Tolerance)) {
                problems.push_back(where + " is inside the wall '" + wall->GetSceneObject().Name() + "'");
                // The first wall that contains the object is enough; overlapping walls at a corner
                // would otherwise repeat the report.
                break;
            }
    }
}

} // namespace

// Counts come before positions in the list. An empty result means that both checks passed, or that
// the level has no usual field and only the counts were checked.
std::vector<std::string> LevelContentCheck::Misplaced(const std::vector<engine::SceneObject*>& roots) {
    std::vector<std::string> problems;
    CheckSingles(roots, problems);
    CheckPlacements(roots, problems);
    return problems;
}

// Each check adds its own phrases independently, so a level lacking both the basket and the ball
// spawn points reports both at once.
std::vector<std::string> LevelContentCheck::Missing(const std::vector<engine::SceneObject*>& roots) {
    std::vector<std::string> missing;
    CheckBasket(roots, missing);
    CheckPlayer(roots, missing);
    if (WithProcessor(roots, "AddPlayerSpawnPointComponent").empty())
        missing.emplace_back("the player spawn point (an object whose entity runs AddPlayerSpawnPointComponent)");
    if (WithProcessor(roots, "AddBallSpawnPointComponent").empty())
        missing.emplace_back("a ball spawn point (an object whose entity runs AddBallSpawnPointComponent)");
    return missing;
}

void LevelContentCheck::InstallBindings(engine::di::Container&) {
    engine::Scene* scene = GetSceneObject().GetScene();
    // An object that belongs to no scene has no roots to examine, so the check is skipped without
    // an error.
    if (!scene) return;
    const auto missing = Missing(scene->RootObjects());
    // Thrown inside the scene's build: the load fails and takes the half-built scene with it.
    if (!missing.empty())
        throw std::runtime_error(fmt::format("level scene '{}' is missing {}", scene->Name(), fmt::join(missing, "; ")));
    // Reached only when nothing is missing. A level with both kinds of problem therefore reports
    // the missing pieces first and the misplaced ones on the next load.
    const auto misplaced = Misplaced(scene->RootObjects());
    if (!misplaced.empty())
        throw std::runtime_error(fmt::format("level scene '{}' has {}", scene->Name(), fmt::join(misplaced, "; ")));
}

} // namespace Velmora
