/*
 * Shows the current skin's model on a turning pivot while the window is open. Opening the window,
 * a skin change and the end of a hold all go through Show, which swaps the pooled model under the
 * pivot. _held makes skin changes pass unseen until it is released or the window closes. A null
 * _transform means Awake found no pivot, and the display paths then do nothing.
 */
#include "game/ui/shop/CurrentSkinPreview.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/effects/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/meta/skins/Skin.h"
#include "game/meta/skins/SkinService.h"
#include "game/ui/UiProblems.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void CurrentSkinPreview::Init(Contexts& contexts, IObjectPoolService& objectPoolService, SkinService& skinService) {
    _objectPoolService = &objectPoolService;
    _skinService = &skinService;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyCurrentSkinListener(this);
    _listener = listener;
}

void CurrentSkinPreview::Awake() {
    if (!pivot) {
        UiProblems::Report(GetSceneObject(), "CurrentSkinPreview", "pivot", "no pivot set");
        return;
    }
    _transform = &pivot->GetTransform();
    _uiLayer = engine::Layers::NameToLayer("UI");
    pivot->SetActive(false);
    _window.Reset(Window::Find(GetSceneObject()));
    if (Window* window = _window.Get()) {
        window->Opened().Add(Callback<Window*>(this, &CurrentSkinPreview::OnWindowOpened));
        window->Closed().Add(Callback<Window*>(this, &CurrentSkinPreview::OnWindowClosed));
    }
}

void CurrentSkinPreview::Update() {
    if (!pivot || !pivot->ActiveSelf()) return;
    engine::Transform& t = pivot->GetTransform();
    // Degrees for this frame: a turnSpeed of 60 and a 0.02 s frame give 1.2. Unscaled time keeps
    // the model turning while the game is paused by its time scale.
    const float step = turnSpeed * GetEngine().GetTime().UnscaledDeltaTime();
    t.SetLocalRotation(t.LocalRotation() * glm::angleAxis(glm::radians(step), engine::Vector3(0, 1, 0)));
}

void CurrentSkinPreview::OnDetached() {
    if (MetaEntity* listener = _listener) listener->Destroy();
    if (Window* window = _window.Get()) {
        window->Opened().Remove(Callback<Window*>(this, &CurrentSkinPreview::OnWindowOpened));
        window->Closed().Remove(Callback<Window*>(this, &CurrentSkinPreview::OnWindowClosed));
    }
}

// The pivot's first child is the only record of the model on show, so nothing else should be
// placed under the pivot ahead of it.
engine::SceneObject* CurrentSkinPreview::Shown() const {
    return _transform && _transform->ChildCount() > 0 ? &_transform->GetChild(0)->GetSceneObject() : nullptr;
}

void CurrentSkinPreview::OnWindowOpened(Window*) {
    if (!_transform) return;
    // The model is swapped while the pivot is still inactive, so the previous skin is not seen
    // first.
    Show(_skinService->GetCurrent());
    pivot->SetActive(true);
}

void CurrentSkinPreview::OnWindowClosed(Window*) {
    _held = false;
    if (pivot) pivot->SetActive(false);
}

void CurrentSkinPreview::OnAnyCurrentSkin(MetaEntity*, const Skin* value) {
    if (value && _transform && !_held) Show(*value);
}

void CurrentSkinPreview::Hold(bool held) {
    if (_held == held) return;
    _held = held;
    // Changes that came during the hold were dropped, so the current skin is read afresh here.
    if (!held && _transform) Show(_skinService->GetCurrent());
}

void CurrentSkinPreview::Show(const Skin& skin) {
    const auto& model = skin.previewGraphics ? skin.previewGraphics : skin.graphics;
    // A skin with no model leaves the previous one standing, as this comes before the old model is
    // returned.
    if (!model) return;
    if (engine::SceneObject* old = Shown()) _objectPoolService->Destroy(*old);
    engine::SceneObject& shown = _objectPoolService->Create(model);
    shown.GetTransform().SetParent(_transform, false);
    // SetParent with false keeps the local placement, so whatever the pooled object carries is
    // reset to the pivot's origin, identity rotation and unit scale.
    shown.GetTransform().SetLocalPositionAndRotation(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    shown.GetTransform().SetLocalScale(engine::Vector3(1));
    std::vector<engine::Renderer*> renderers = shown.GetComponentsInChildren<engine::Renderer>(true);
    // Without children, any renderer found sits on the root object, so setting the layer once is
    // enough.
    if (shown.GetTransform().ChildCount() == 0) {
        if (!renderers.empty()) renderers.front()->GetSceneObject().SetLayer(_uiLayer);
        return;
    }
    for (engine::Renderer* renderer : renderers) renderer->GetSceneObject().SetLayer(_uiLayer);
}

} // namespace Velmora
