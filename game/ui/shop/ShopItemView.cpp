/*
 * Drives one shop tile from injection to detachment. Init checks the A/B gate and hooks the tile
 * to the worn-skin listener, the window, the button and the page. The page then supplies a skin,
 * which builds a hidden preview model, and a state, which switches objects, preview, tokens and
 * effects together. A tap announces the selection and may change the worn skin. While the page's
 * animator runs, token refreshes and worn-skin changes are ignored.
 */
#include "game/ui/shop/ShopItemView.h"

#include <algorithm>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/core/Engine.h"
#include "engine/effects/Renderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/shared/HapticFeedbcakType.h"
#include "game/shared/IHapticFeedbackService.h"
#include "game/meta/skins/Skin.h"
#include "game/meta/skins/SkinService.h"
#include "game/services/abtest/ABTestConfigMap.h"
#include "game/ui/shop/ItemTokensView.h"
#include "game/ui/shop/ShopPageView.h"
#include "game/ui/shop/UnlockRandomSkinAnimator.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

// With no config map or no current variant the item counts as not listed, so it works only if
// enable is false. For example, empty tests with enable false works, while enable true needs the
// current variant in the list; variants are matched by pointer, not by content.
bool ShopItemView::IsWorking() const {
    const std::shared_ptr<ConfigVariant> current = _configMap ? _configMap->CurrentVariant() : nullptr;
    const bool listed = current && std::find(tests.begin(), tests.end(), current) != tests.end();
    return listed == enable;
}

void ShopItemView::Init(Contexts& contexts, SkinService& skinService, IHapticFeedbackService& haptics, ISoundService& sounds,
                        ABTestConfigMap& configMap) {
    // Set ahead of the gate because IsWorking reads it; a gated-off item stops at the next line
    // with _injected false and holds no listener entity or subscriptions.
    _configMap = &configMap;
    if (!IsWorking()) return;
    _skinService = &skinService;
    _hapticFeedback = &haptics;
    _sounds = &sounds;
    _injected = true;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyCurrentSkinListener(this);
    _listener = listener;
    _page = GetSceneObject().GetComponentInParent<ShopPageView>();
    _window.Reset(Window::Find(GetSceneObject()));
    if (Window* window = _window.Get()) window->Closed().Add(Callback<Window*>(this, &ShopItemView::WindowClosed));
    _button = GetSceneObject().GetComponent<engine::Button>();
    if (_button) _clickListener = _button->onClick.AddListener([this] { Click(); });
    _uiLayer = engine::Layers::NameToLayer("UI");
    if (_page) _page->OnElementSelected().Add(Callback<const Skin*>(this, &ShopItemView::OnElementSelected));
}

void ShopItemView::OnDetached() {
    if (MetaEntity* listener = _listener) listener->Destroy();
    if (Window* window = _window.Get()) window->Closed().Remove(Callback<Window*>(this, &ShopItemView::WindowClosed));
    if (_button && !_button->IsDestroyed()) _button->onClick.RemoveListener(_clickListener);
}

bool ShopItemView::IsSelected() const { return selected && selected->ActiveSelf(); }

// ---- skin and preview ----

void ShopItemView::SetSkin(const Skin* skin) {
    // The same skin keeps its preview, so repeated page refreshes do not rebuild the model.
    if (skin == _skin) return;
    _skin = skin;
    if (tokens) tokens->SetSkin(skin);
    if (!skin || (!skin->graphics && !skin->previewGraphics)) return;
    BuildPreview(*skin);
}

void ShopItemView::BuildPreview(const Skin& skin) {
    engine::SceneManager& scenes = GetSceneObject().GetEngine().Scenes();
    if (engine::SceneObject* old = _skinPreview.Get()) scenes.Destroy(*old);
    engine::Transform* pivot = previewPivot ? &previewPivot->GetTransform() : &GetSceneObject().GetTransform();
    const engine::Template& model = skin.previewGraphics ? *skin.previewGraphics : *skin.graphics;
    engine::SceneObject& preview = scenes.Instantiate(model, pivot);
    _skinPreview.Reset(&preview);
    _skinRenderer = preview.GetComponentsInChildren<engine::Renderer>(true);
    _templateMaterials.clear();
    // Recorded before any tint, index for index with _skinRenderer, so ChangeMaterial can restore
    // them; recorded after a tint, unlocking would bring back lockedMaterial.
    for (engine::Renderer* renderer : _skinRenderer) _templateMaterials.push_back(renderer->SharedMaterialPtr());
    _defaultMaterial = _templateMaterials.empty() ? nullptr : _templateMaterials.front();
    preview.GetTransform().SetLocalPositionAndRotation(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    preview.SetActive(false);
    // A model without children is a single object and takes the layer itself; otherwise just the
    // objects carrying a renderer are moved to it. _uiLayer is looked up in Init, which must
    // therefore run before the first skin arrives.
    if (preview.GetTransform().ChildCount() == 0) {
        preview.SetLayer(_uiLayer);
        return;
    }
    for (engine::Renderer* renderer : _skinRenderer) renderer->GetSceneObject().SetLayer(_uiLayer);
}

void ShopItemView::EnablePreview(bool enabled) {
    if (engine::SceneObject* preview = _skinPreview.Get()) preview->SetActive(enabled);
}

void ShopItemView::ChangeMaterial(bool isLocked) {
    if (!_skin) return;
    if (!_skinPreview.Get()) return;
    // The template's own materials are what each renderer held when the preview was made.
    for (std::size_t i = 0; i < _skinRenderer.size(); ++i) {
        // Without a lockedMaterial a locked skin keeps the material it has.
        if (isLocked && lockedMaterial) _skinRenderer[i]->SetSharedMaterial(lockedMaterial);
        else if (!isLocked && i < _templateMaterials.size()) _skinRenderer[i]->SetSharedMaterial(_templateMaterials[i]);
    }
}

// ---- states ----

void ShopItemView::ShowStateObjects(State state) {
    const std::pair<engine::SceneObject*, State> objects[] = {
        {unlocked, State::Unlocked}, {locked, State::Locked}, {lottery, State::Lottery}, {active, State::Active}};
    for (const auto& [object, shownIn] : objects)
        if (object) object->SetActive(shownIn == state);
}

void ShopItemView::RefreshTokens() {
    // The draw's tokens (and an unlock) are stored at the tap: the tokens show what they were until the
    // lottery ends, so the winner's tile is not told apart early.
    if (tokens && !LotteryRuns()) tokens->TryRefresh();
}

bool ShopItemView::LotteryRuns() const {
    // A missing page or animator counts as no lottery.
    return _page && _page->SkinAnimator() && _page->SkinAnimator()->IsAnimating();
}

// Each highlight of the draw's lottery ticks and pulses; the won skin's reveal chimes.
void ShopItemView::PulseSelection() {
    if (_hapticFeedback) _hapticFeedback->Haptic(HapticFeedbcakType::Selection);
    if (_sounds) _sounds->Play(SoundId::ShopTick);
}

void ShopItemView::PlayUnlocked() {
    if (unlockedParticle) unlockedParticle->Play();
    if (_sounds) _sounds->Play(SoundId::ShopReveal);
}

void ShopItemView::SetState(State state) {
    if (!_injected) return;
    ShowStateObjects(state);
    EnablePreview(state == State::Unlocked || state == State::Active);
    RefreshTokens();
    if (state == State::Lottery) PulseSelection();
    const bool nowOwned = state == State::Unlocked || state == State::Active;
    // Compares with the previous state, which is why _myState is written last. Lottery to Active
    // plays the reveal, as does Locked to Unlocked; Unlocked to Active, a mere change of the worn
    // skin, does not.
    const bool wasLocked = _myState == State::Locked || _myState == State::Lottery;
    if (nowOwned && wasLocked) PlayUnlocked();
    _myState = state;
}

// ---- taps and changes ----

void ShopItemView::Click() {
    if (!_skin) return;
    // Selection comes first and needs no ownership, so a tap on a locked skin still marks it
    // without wearing it.
    Select();
    if (_skinService->IsUnlocked(*_skin)) _skinService->ChangeSkin(*_skin);
}

void ShopItemView::Select() {
    if (_page) _page->OnElementSelected().Invoke(_skin);
}

void ShopItemView::OnElementSelected(const Skin* skin) {
    // Items of the page hear the same event, so comparing skins marks the chosen one and clears
    // the marks of the others.
    if (_skin && selected) selected->SetActive(skin == _skin);
}

void ShopItemView::WindowClosed(Window*) { EnablePreview(false); }

void ShopItemView::OnAnyCurrentSkin(MetaEntity*, const Skin* value) { OnCurrentSkin(value); }

void ShopItemView::OnCurrentSkin(const Skin* skin) {
    Window* window = _window.Get();
    // Changes made while the window is closed are skipped here; the page sets the states again
    // when the window opens.
    if (!window || !window->IsActive() || !_skin) return;
    // A draw's skin is worn at the tap; its lottery shows the states until it ends and the page refreshes.
    if (LotteryRuns()) return;
    if (skin == _skin) SetState(State::Active);
    else SetState(_skinService->IsUnlocked(*_skin) ? State::Unlocked : State::Locked);
}

} // namespace Velmora
