/*
 * Changes the depth test of interface graphics through their materials. Both components end in
 * SetOnTop: one for a single graphic on its own object, the other for a whole subtree. Each runs
 * once, so graphics added to the subtree later keep their own material.
 */
#include "game/ui/widgets/WorldUiOverEverything.h"

#include <vector>

#include "engine/effects/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void WorldUiExtensions::SetOnTop(engine::Graphic& image, engine::CompareFunction comparison) {
    // The copy keeps the change to this graphic; setting the depth test on the original would
    // alter everything else that renders with it.
    engine::MaterialPtr copy = engine::Material::CopyOf(image.MaterialForRendering());
    copy->depthTest = comparison;
    image.SetMaterial(std::move(copy));
}

void DrawImageOverEverything::Start() {
    engine::Graphic* image = GetSceneObject().GetComponent<engine::Image>();
    // A RawImage is only tried when there is no Image.
    if (!image) image = GetSceneObject().GetComponent<engine::RawImage>();
    if (!image) {
        UiProblems::Report(GetSceneObject(), "DrawImageOverEverything", "image", "no Image or RawImage on the object");
        return;
    }
    WorldUiExtensions::SetOnTop(*image, comparison);
}

void WorldUiOverEverythingRecursively::Awake() {
    for (engine::Image* image : GetSceneObject().GetComponentsInChildren<engine::Image>(true))
        WorldUiExtensions::SetOnTop(*image, comparison);
    for (engine::RawImage* image : GetSceneObject().GetComponentsInChildren<engine::RawImage>(true))
        WorldUiExtensions::SetOnTop(*image, comparison);
}

} // namespace Velmora
