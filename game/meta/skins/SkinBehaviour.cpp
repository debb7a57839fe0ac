/*
 * Keeps one child model in step with the CurrentSkin component. Init registers a listener entity
 * and wears the skin already set; later changes arrive through OnAnyCurrentSkin, and both paths
 * end in ChangeTo.
 */
#include "game/meta/skins/SkinBehaviour.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/meta/skins/Skin.h"

namespace Velmora {

void SkinBehaviour::Init(Contexts& contexts) {
    _transform = &GetTransform();
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyCurrentSkinListener(this);
    _listner = listener;
    // Start-up may have set the skin before this object existed, so the present value is applied
    // without waiting for a change.
    if (contexts.meta.hasCurrentSkin() && contexts.meta.currentSkin()->value) ChangeTo(*contexts.meta.currentSkin()->value);
}

void SkinBehaviour::OnAnyCurrentSkin(MetaEntity*, const Skin* value) {
    if (value) ChangeTo(*value);
}

void SkinBehaviour::ChangeTo(const Skin& skin) {
    engine::SceneObject* current = _currentGraphics.Get();
    if (current && current->Name() == skin.Name()) return;
    if (!skin.graphics) return; // checked when the configuration loads
    engine::SceneManager& scenes = GetSceneObject().GetEngine().Scenes();
    if (current) scenes.Destroy(*current);
    engine::SceneObject& model = scenes.Instantiate(*skin.graphics, _transform);
    engine::Transform& t = model.GetTransform();
    t.SetLocalPosition(engine::Vector3(0));
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    t.SetLocalScale(engine::Vector3(1));
    // The name is what the next ChangeTo compares to detect a skin already worn; without it each
    // repeat would rebuild the model.
    model.SetName(skin.Name());
    _currentGraphics = &model;
    ++_modelsBuilt;
}

void SkinBehaviour::OnDestroy() {
    // The listener entity holds a pointer to this object, so it must not outlive it.
    if (MetaEntity* listener = _listner) listener->Destroy();
}

} // namespace Velmora
