/*
 * Builds an object's path by climbing its parents and logs it, with the scene's name and the
 * field, as one error line.
 */
#include "game/ui/UiProblems.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velmora::UiProblems {

std::string PathOf(const engine::SceneObject& object) {
    std::vector<const std::string*> names;
    // The climb goes from the object up to the root, so the names are collected in reverse and
    // read backwards below.
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) names.push_back(&t->GetSceneObject().Name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

void Report(const engine::SceneObject& object, std::string_view type, std::string_view field, std::string_view problem) {
    const engine::Scene* scene = object.GetScene();
    // An object outside a scene is still reported, under a substitute name.
    engine::Log::Error("{}: {}: {}.{}: {}", scene ? scene->Name() : std::string("(no scene)"), PathOf(object), type, field,
                       problem);
}

} // namespace Velmora::UiProblems
