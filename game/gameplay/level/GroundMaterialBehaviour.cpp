/*
 * Puts the colour theme of the current level's field on the ground material, once at Init and
 * again whenever the level changes. Both paths meet in Apply, which leaves the material as it is
 * when a renderer, zone, config or theme is missing.
 */
#include "game/gameplay/level/GroundMaterialBehaviour.h"

#include "ecsgen/Entities.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/levels/FieldConfig.h"
#include "game/flow/levels/LevelConfig.h"

namespace Velmora {

void GroundMaterialBehaviour::Init(Contexts& contexts) {
    _contexts = &contexts;
    _renderer = GetSceneObject().GetComponentInChildren<engine::Renderer>(true);
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyCurrentLevelListener(this);
    _listener = listener;
    // The level may have been set before the listener existed, so it is applied here directly.
    if (contexts.meta.hasCurrentLevel()) Apply(contexts.meta.currentLevel()->levelConfig);
}

void GroundMaterialBehaviour::OnAnyCurrentLevel(MetaEntity*, std::int32_t, const LevelConfig* levelConfig) {
    Apply(levelConfig);
}

void GroundMaterialBehaviour::Apply(const LevelConfig* levelConfig) {
    if (!_renderer || !_contexts->meta.hasCurrentZone() || !levelConfig || !levelConfig->fieldConfig) return;
    const std::shared_ptr<engine::Texture>& theme = levelConfig->fieldConfig->colorTheme;
    if (!theme) return;
    if (engine::Material* material = _renderer->SharedMaterial(0))
        material->SetTexture(engine::Material::MainTexture, theme);
}

void GroundMaterialBehaviour::OnDestroy() {
    // The listener entity holds a pointer to this behaviour and must not outlive it; _listener is
    // empty if Init never ran.
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
