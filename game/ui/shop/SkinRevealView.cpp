/*
 * Presents the skin a draw has won and lets the player keep it on or go back to the previous one.
 * DrawStarted remembers the worn skin and holds the shop's preview, Reveal fills the card and
 * borrows a model from the pool, and Update advances one clock from which Animate derives the
 * whole pose. Wear, NotNow and the window's closing all end in Close, which returns the model and
 * releases the preview. _won doubles as the "showing" flag, so it is set only between Reveal and
 * Close.
 */
#include "game/ui/shop/SkinRevealView.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/effects/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/skins/Skin.h"
#include "game/services/localization/LocalizeLabel.h"
#include "game/ui/UiProblems.h"
#include "game/ui/shop/CurrentSkinPreview.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

void SetActive(engine::Button* button, bool active) {
    if (button) button->GetSceneObject().SetActive(active);
}

// The translation code of a rarity ("RARITY_EPIC").
std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
std::string RarityCode(Rarity rarity) { return Upper("RARITY_" + std::string(RarityName(rarity))); }

} // namespace

engine::Color SkinRevealView::RarityColor(Rarity rarity) const {
    switch (rarity) {
    case Rarity::Common: return commonColor;
    case Rarity::Chest: return chestColor;
    case Rarity::Epic: return epicColor;
    }
    // Reached only by a value outside the enum's three cases.
    return commonColor;
}

void SkinRevealView::Init(SkinService& skinService, IObjectPoolService& objectPoolService, FeedbackSettings* feedback) {
    _skinService = &skinService;
    _objectPoolService = &objectPoolService;
    _feedback = feedback;
    Hook();
}

// Runs once however often Init is called. A second pass would add the listeners twice and could
// record a pivot in mid-animation as its resting scale and rotation, which Animate multiplies into
// every pose.
void SkinRevealView::Hook() {
    if (_hooked) return;
    _hooked = true;
    _group = GetSceneObject().GetComponent<engine::CanvasGroup>();
    if (!pivot) UiProblems::Report(GetSceneObject(), "SkinRevealView", "pivot", "no pivot set");
    if (pivot) {
        _pivotScale = pivot->GetTransform().LocalScale();
        _pivotRotation = pivot->GetTransform().LocalRotation();
    }
    if (wearButton) _wearListener = wearButton->onClick.AddListener([this] { Wear(); });
    if (notNowButton) _notNowListener = notNowButton->onClick.AddListener([this] { NotNow(); });
    if (okButton) _okListener = okButton->onClick.AddListener([this] { Close(); });
    _window.Reset(Window::Find(GetSceneObject()));
    if (Window* window = _window.Get()) window->Closed().Add(Callback<Window*>(this, &SkinRevealView::OnWindowClosed));
}

// The authored buttons may already be destroyed during teardown, so each is checked before its
// listener is removed. The window is held weakly for the same reason.
void SkinRevealView::OnDetached() {
    if (wearButton && !wearButton->IsDestroyed()) wearButton->onClick.RemoveListener(_wearListener);
    if (notNowButton && !notNowButton->IsDestroyed()) notNowButton->onClick.RemoveListener(_notNowListener);
    if (okButton && !okButton->IsDestroyed()) okButton->onClick.RemoveListener(_okListener);
    if (Window* window = _window.Get()) window->Closed().Remove(Callback<Window*>(this, &SkinRevealView::OnWindowClosed));
}

// Searched for on first use and again if the cached preview has gone. Null when there is no window
// or it holds no preview.
CurrentSkinPreview* SkinRevealView::Preview() {
    if (!_preview.Get())
        if (Window* window = _window.Get()) _preview.Reset(window->GetSceneObject().GetComponentInChildren<CurrentSkinPreview>(true));
    return _preview.Get();
}

// An earlier reveal is closed first because Close releases the preview. Holding it before that
// would undo the hold straight away.
void SkinRevealView::DrawStarted(const Skin& wornBefore) {
    if (IsShowing()) Close();
    _wornBefore = &wornBefore;
    if (CurrentSkinPreview* preview = Preview()) preview->Hold(true);
}

void SkinRevealView::Reveal(const Skin& won) {
    Window* window = _window.Get();
    if (window && !window->IsActive()) return; // the shop closed during the lottery
    _won = &won;
    // Read once here, after the grant made at the tap. It decides title, model look and buttons
    // for the whole reveal. A skin that needs 3 tokens and now has 2 is not owned and shows "2/3".
    _owned = _skinService->IsUnlocked(won);
    _time = 0;
    const engine::Color color = RarityColor(won.rarity);
    for (engine::Image* image : {cardFrame, rarityPlate})
        if (image) image->color = color;
    // Only the hue is taken over, so the rays keep their authored transparency.
    if (raysImage) raysImage->color = engine::Color(color.r, color.g, color.b, raysImage->color.a);
    if (title) title->SetLocalizedText(_owned ? "NEW_SKIN" : "ALMOST_THERE");
    if (nameLabel) nameLabel->SetLocalizedText(won.NameCode());
    if (rarityLabel) rarityLabel->SetLocalizedText(RarityCode(won.rarity));
    if (progressLabel) {
        progressLabel->GetSceneObject().SetActive(!_owned);
        progressLabel->SetText(std::to_string(_skinService->GetUnlockTokens(won)) + "/" + std::to_string(won.unlockTokens));
    }
    GetSceneObject().SetActive(true);
    ShowModel(won, !_owned);
    // Poses the first frame at time 0 right away. Otherwise the card could appear for a frame in
    // the pose the last reveal ended with.
    Animate();
}

// Any earlier model goes back first, so at most one is borrowed at a time. A skin with neither
// preview nor normal graphics leaves the pivot empty while the card still shows.
void SkinRevealView::ShowModel(const Skin& skin, bool locked) {
    DropModel();
    const auto& model = skin.previewGraphics ? skin.previewGraphics : skin.graphics;
    if (!model || !pivot) return;
    engine::SceneObject& shown = _objectPoolService->Create(model);
    shown.GetTransform().SetParent(&pivot->GetTransform(), false);
    shown.GetTransform().SetLocalPositionAndRotation(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    shown.GetTransform().SetLocalScale(engine::Vector3(1));
    _model.Reset(&shown);
    _renderers = shown.GetComponentsInChildren<engine::Renderer>(true);
    _materials.clear();
    const int uiLayer = engine::Layers::NameToLayer("UI");
    for (engine::Renderer* renderer : _renderers) {
        // Saved before the locked material replaces it. The list runs parallel to _renderers,
        // which is how DropModel finds each renderer's own material.
        _materials.push_back(renderer->SharedMaterialPtr());
        renderer->GetSceneObject().SetLayer(uiLayer);
        if (locked && lockedMaterial) renderer->SetSharedMaterial(lockedMaterial);
    }
    shown.SetLayer(uiLayer);
}

// Harmless when no model is out. If the model was destroyed elsewhere, the weak reference is empty
// and the stored renderer pointers are not touched.
void SkinRevealView::DropModel() {
    engine::SceneObject* shown = _model.Get();
    _model.Reset(nullptr);
    if (!shown) return;
    // Pooled models are shared with the shop's preview: they go back with their own materials.
    for (std::size_t i = 0; i < _renderers.size() && i < _materials.size(); ++i) _renderers[i]->SetSharedMaterial(_materials[i]);
    _renderers.clear();
    _materials.clear();
    _objectPoolService->Destroy(*shown);
}

void SkinRevealView::Update() {
    if (!IsShowing()) return;
    _time += GetEngine().GetTime().DeltaTime();
    Animate();
}

// The pose depends only on _time, never on the previous frame, so uneven frame times cannot make
// it drift.
void SkinRevealView::Animate() {
    const float t = _time;
    const bool still = _feedback && _feedback->ReducedMotion();
    const float fade = 0.2f;
    if (_group) _group->alpha = Clamp01(t / fade);
    if (card) {
        const float grow = still ? 1 : engine::Easing::Evaluate(engine::Ease::OutBack, Clamp01(t / 0.45f));
        card->GetTransform().SetLocalScale(engine::Vector3(0.4f + 0.6f * grow));
    }
    if (pivot) {
        // The model waits 0.15 s, then runs until settleTime. With settleTime 0.9 and t 0.525, p
        // is 0.375 / 0.75 = 0.5, OutCubic gives 0.875 and the spin is -67.5 degrees. The lower
        // limit of 0.05 avoids dividing by zero when settleTime is 0.15 or less.
        const float p = still ? 1 : Clamp01((t - 0.15f) / std::max(0.05f, settleTime - 0.15f));
        const float grow = std::max(0.02f, engine::Easing::Evaluate(engine::Ease::OutBack, p));
        const float spin = -540.0f * (1 - engine::Easing::Evaluate(engine::Ease::OutCubic, p));
        // Starts from zero just as the spin reaches zero, so the slow turn takes over without a
        // jump.
        const float turn = still ? 0 : turnSpeed * std::max(0.0f, t - settleTime);
        engine::Transform& transform = pivot->GetTransform();
        transform.SetLocalScale(_pivotScale * grow);
        transform.SetLocalRotation(_pivotRotation * glm::angleAxis(glm::radians(spin + turn), engine::Vector3(0, 1, 0)));
    }
    if (rays) {
        engine::Transform& transform = rays->GetTransform();
        transform.SetLocalRotation(engine::math::Euler(0, 0, still ? 0 : 25 * t));
        const float grow = still ? 1 : engine::Easing::Evaluate(engine::Ease::OutCubic, Clamp01(t / 0.5f));
        transform.SetLocalScale(engine::Vector3(0.5f + 0.5f * grow));
    }
    const bool settled = t >= (still ? fade : settleTime);
    SetActive(wearButton, settled && _owned);
    // Offered only if there is a different skin to go back to.
    SetActive(notNowButton, settled && _owned && _wornBefore && _wornBefore != _won);
    SetActive(okButton, settled && !_owned);
}

void SkinRevealView::Wear() {
    // Has to come before Close, which clears _won.
    if (_won && _owned) _skinService->ChangeSkin(*_won);
    Close();
}

void SkinRevealView::NotNow() {
    if (_wornBefore && _skinService->IsUnlocked(*_wornBefore)) _skinService->ChangeSkin(*_wornBefore);
    Close();
}

// Clearing _won first makes IsShowing false, so Update stops animating. A repeated call finds no
// model to return.
void SkinRevealView::Close() {
    _won = nullptr;
    DropModel();
    GetSceneObject().SetActive(false);
    if (CurrentSkinPreview* preview = Preview()) preview->Hold(false);
}

// The window can close while the lottery still runs. Nothing is showing then, but the preview is
// already held and has to be released here.
void SkinRevealView::OnWindowClosed(Window*) {
    if (IsShowing()) Close();
    else if (CurrentSkinPreview* preview = Preview()) preview->Hold(false);
}

} // namespace Velmora
