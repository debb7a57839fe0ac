/*
 * Searches a level's object trees for the pieces of a round and collects a phrase for each one not
 * found. InstallBindings passes the scene's root objects to Missing, which runs the basket and
 * player checks and then looks for the two kinds of spawn point. The checks append to one shared
 * list instead of stopping at the first gap, so a single error can name them all.
 */
#include "game/gameplay/level/LevelContentCheck.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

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
        // The bindings are emptied for each root so that those of an earlier root are not examined
        // again.
        bindings.clear();
        root->GetComponentsInChildren(bindings);
        for (SceneObjectEntity* binding : bindings) {
            const auto& names = binding->componentProcessors;
            // The match is on the processor's name as text, so renaming a processor means changing
            // the names passed in by the checks below as well.
            if (std::find(names.begin(), names.end(), processor) != names.end())
                found.push_back(&binding->GetSceneObject());
        }
    }
    return found;
}

void CheckBasket(const std::vector<engine::SceneObject*>& roots, std::vector<std::string>& missing) {
    const auto baskets = WithProcessor(roots, "AddBasketComponent");
    if (baskets.empty()) {
        // Without a basket its trigger and magnet point are not reported separately, as there is
        // nothing to search for them.
        missing.emplace_back("the basket (an object whose entity runs AddBasketComponent)");
        return;
    }
    // Narrows the search to the first basket found, so a trigger or magnet point elsewhere in the
    // level does not count for it.
    const std::vector<engine::SceneObject*> basket{baskets.front()};
    if (WithProcessor(basket, "AddScoreDetectorComponent").empty())
        missing.push_back(fmt::format("the score trigger of basket '{}' (AddScoreDetectorComponent)", basket.front()->Name()));
    if (WithProcessor(basket, "AddBallMagnetComponent").empty())
        missing.push_back(fmt::format("the magnet point of basket '{}' (AddBallMagnetComponent)", basket.front()->Name()));
}

void CheckPlayer(const std::vector<engine::SceneObject*>& roots, std::vector<std::string>& missing) {
    AddPlayerComponent* marker = nullptr;
    // Stops at the first root that holds a marker; the checks below apply to that player alone.
    for (engine::SceneObject* root : roots)
        if ((marker = root->GetComponentInChildren<AddPlayerComponent>())) break;
    if (!marker) {
        missing.emplace_back("the player (an object with AddPlayerComponent)");
        return;
    }
    engine::SceneObject& player = marker->GetSceneObject();
    // The stack must sit on the marker's own object, while the pickup detector further down may
    // also be on a child.
    auto* stack = player.GetComponent<BallStackBehaviour>();
    if (!stack) {
        missing.push_back(fmt::format("the BallStackBehaviour of player '{}'", player.Name()));
    } else {
        // The hands and the column base are fields of the stack, so they can be checked only when
        // it exists.
        if (!stack->activeBallParent)
            missing.push_back(fmt::format("the hands of player '{}' (BallStackBehaviour.activeBallParent)", player.Name()));
        if (!stack->stackedBallsParent)
            missing.push_back(
                fmt::format("the column base of player '{}' (BallStackBehaviour.stackedBallsParent)", player.Name()));
    }
    if (!player.GetComponentInChildren<CollisionEventsDetector>())
        missing.push_back(fmt::format("the pickup detector of player '{}' (a CollisionEventsDetector)", player.Name()));
}

} // namespace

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
    if (!scene) return;
    const auto missing = Missing(scene->RootObjects());
    // An empty list lets the build go on; otherwise the phrases are joined with "; " into one
    // message.
    if (missing.empty()) return;
    // Thrown inside the scene's build: the load fails and takes the half-built scene with it.
    throw std::runtime_error(fmt::format("level scene '{}' is missing {}", scene->Name(), fmt::join(missing, "; ")));
}

} // namespace Velmora
