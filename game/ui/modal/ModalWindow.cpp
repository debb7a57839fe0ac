/*
 * Drives one authored dialog that is reused for successive contents. Gather looks up the parts
 * once, Open writes the params into them with SetUpButton handling each button in use, and Close
 * hides the dialog again. Its own object is not deactivated here: visibility is the opacity of the
 * CanvasGroup, which IsOpen reads back. _announced, _hasChoice and _chosen carry what happened
 * since the open, so that Close can report it.
 */
#include "game/ui/modal/ModalWindow.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiEvents.h"
#include "game/ui/UiProblems.h"
#include "game/ui/modal/ModalConfig.h"
#include "game/ui/windows/ModalHardwareButton.h"

namespace Velmora {

void ModalWindow::Init(Contexts& contexts, ModalConfig* modalConfig) {
    _contexts = &contexts;
    _modalConfig = modalConfig;
    Gather();
}

void ModalWindow::Awake() { Gather(); }

void ModalWindow::Gather() {
    // Init, Awake, Open and Close all come through here, whichever is first. Without the guard a
    // second pass would attach the close listeners again and list the buttons twice. The authored
    // fields have to be set before the first call, since a later value gets no listener here.
    if (_gathered) return;
    _gathered = true;
    engine::SceneObject& self = GetSceneObject();
    _canvasGroup = self.GetComponent<engine::CanvasGroup>();
    // Open and Close write to this group without a null check, so one has to exist from here on.
    if (!_canvasGroup) {
        UiProblems::Report(self, "ModalWindow", "_canvasGroup", "no CanvasGroup on the dialog; one was added");
        _canvasGroup = &self.AddComponent<engine::CanvasGroup>();
    }
    if (closeButton) {
        _closeHardwareButton = closeButton->GetSceneObject().GetComponent<ModalHardwareButton>();
        if (auto* button = closeButton->GetSceneObject().GetComponent<engine::Button>())
            button->onClick.AddListener([this] { Close(); });
        if (_closeHardwareButton) _closeHardwareButton->SetEnabled(false);
    }
    if (bgButton) bgButton->onClick.AddListener([this] { Close(); });
    const auto& children = self.GetTransform().Children();
    // Found by position: the second child's rect is what Open rebuilds at its end, so reordering
    // the children changes the target. With fewer than two children there is no rebuild.
    if (children.size() > 1) _sizeFitter = children[1]->GetSceneObject().GetComponent<engine::RectTransform>();
    if (!buttonsPanel) {
        UiProblems::Report(self, "ModalWindow", "buttonsPanel", "not set; the dialog shows no buttons");
        return;
    }
    for (engine::Transform* child : buttonsPanel->GetTransform().Children()) {
        engine::SceneObject& object = child->GetSceneObject();
        ButtonInstance instance;
        instance.button = object.GetComponent<engine::Button>();
        // A child without a Button takes no index: children button, label, button give _buttons[0]
        // and _buttons[1], which are matched to params.Buttons[0] and [1].
        if (!instance.button) continue;
        instance.object = &object;
        instance.hardwareButton = object.GetComponent<ModalHardwareButton>();
        instance.background = object.GetComponent<engine::Image>();
        for (engine::Transform* part : object.GetTransform().Children()) {
            engine::SceneObject& partObject = part->GetSceneObject();
            if (partObject.Name() == "Image" && !instance.image) instance.image = partObject.GetComponent<engine::Image>();
            if (!instance.caption) instance.caption = partObject.GetComponent<engine::Text>();
        }
        if (instance.hardwareButton) instance.hardwareButton->SetEnabled(false);
        _buttons.push_back(instance);
    }
}

bool ModalWindow::IsOpen() const { return _canvasGroup && _canvasGroup->alpha > 0; }

void ModalWindow::Show(engine::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

void ModalWindow::Open(const ModalWindowParams& params) {
    Gather();
    if (headerText) headerText->SetText(params.Header);
    if (icon) {
        Show(&icon->GetSceneObject(), params.Icon != nullptr);
        if (params.Icon) icon->SetSprite(params.Icon);
    }
    if (textBottom) {
        if (params.ContentBottom.empty()) {
            Show(&textBottom->GetSceneObject(), false);
        } else {
            textBottom->SetText(params.ContentBottom);
            // Off and on again, so that an already active object still goes through a deactivation
            // and an activation with the new text in place.
            Show(&textBottom->GetSceneObject(), false);
            Show(&textBottom->GetSceneObject(), true);
        }
    }
    if (imageLayout) {
        bool any = !params.ContentRight.empty() || params.Image || params.RenderTexture;
        if (!any) {
            Show(imageLayout, false);
        } else {
            Show(imageLayout, false);
            Show(imageLayout, true);
            if (auto* rect = imageLayout->GetComponent<engine::RectTransform>()) rect->SetSize(1, params.ImageLayoutHeight);
            if (textRight) {
                Show(&textRight->GetSceneObject(), !params.ContentRight.empty());
                textRight->SetText(params.ContentRight);
            }
            // A live picture takes precedence over a sprite: with both set, only rawImage is
            // shown.
            if (params.RenderTexture) {
                if (rawImage) {
                    Show(&rawImage->GetSceneObject(), true);
                    if (auto* rect = rawImage->GetSceneObject().GetComponent<engine::RectTransform>())
                        rect->SetSizeDelta(params.RenderTextureSize);
                }
                if (image) Show(&image->GetSceneObject(), false);
            } else if (params.Image) {
                if (image) {
                    Show(&image->GetSceneObject(), true);
                    image->SetSprite(params.Image);
                }
                if (rawImage) Show(&rawImage->GetSceneObject(), false);
            } else {
                if (image) Show(&image->GetSceneObject(), false);
                if (rawImage) Show(&rawImage->GetSceneObject(), false);
            }
        }
    }
    const std::size_t count = params.Buttons.size();
    if (buttonsPanel) Show(buttonsPanel, count > 0);
    if (count > _buttons.size())
        UiProblems::Report(GetSceneObject(), "ModalWindow", "buttonsPanel",
                           fmt::format("{} buttons asked for, the dialog has {}; the rest are left out", count,
                                       _buttons.size()));
    // Walks the dialog's buttons, not the requested ones. With 3 in the dialog, a request for 1
    // shows index 0 and hides 1 and 2, while a request for 4 fills 0 to 2.
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        Show(_buttons[i].object, i < count);
        if (i < count) SetUpButton(_buttons[i], params.Buttons[i], i, count, params.CloseEnable);
    }
    if (closeButton) {
        closeButton->alpha = params.CloseEnable ? 1.0f : 0.0f;
        closeButton->interactable = params.CloseEnable;
        closeButton->blocksRaycasts = params.CloseEnable;
        if (_closeHardwareButton) _closeHardwareButton->SetEnabled(params.CloseEnable);
    }
    if (params.OnClosed) {
        auto onClosed = params.OnClosed;
        _closed.Add(Callback<>([onClosed] { onClosed(); }));
    }
    // Kept so that Close lifts the pause only when the dialog asked for one.
    _pauseOnOpen = params.Pause;
    if (_pauseOnOpen && _contexts) _contexts->meta.isPaused(true);
    _canvasGroup->alpha = 1;
    _canvasGroup->interactable = true;
    _canvasGroup->blocksRaycasts = true;
    _title = params.HeaderCode.empty() ? params.Header : params.HeaderCode;
    _hasChoice = false;
    UiEvents::Of(GetEngine()).ModalOpened(_title);
    // Set before the listeners run, so that a listener closing the dialog at once still gets its
    // close recorded.
    _announced = true;
    _opened.Invoke();
    // Done last, when texts, pictures and visibility are final, so the layout is measured from the
    // new content.
    if (_sizeFitter) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_sizeFitter);
}

void ModalWindow::SetUpButton(ButtonInstance& instance, const ButtonSetUp& setup, std::size_t index, std::size_t count,
                              bool hasCloseButton) {
    engine::Button& button = *instance.button;
    // The button objects are reused between opens; without this, actions from an earlier dialog
    // would run too. Listeners added from elsewhere are cleared as well.
    button.onClick.RemoveAllListeners();
    button.SetInteractable(setup.Interactable);
    if (instance.background) {
        std::shared_ptr<engine::Sprite> sprite = setup.CustomSprite;
        if (!sprite && _modalConfig) {
            // With 3 buttons, index 2 is green and 0 and 1 are blue; a single button has index 0
            // and stays blue.
            bool green = index == count - 1 && index > 0;
            sprite = green ? _modalConfig->buttonGreen : _modalConfig->buttonBlue;
            instance.background->color = green ? _modalConfig->greenColor : _modalConfig->blueColor;
        }
        if (sprite) instance.background->SetSprite(sprite);
    }
    std::string choice = setup.Code.empty() ? setup.Text : setup.Code;
    // Added ahead of OnClick and the closing listener, so that the choice is stored by the time
    // Close reports it. The string is captured by copy, because setup is only a reference to the
    // caller's data.
    button.onClick.AddListener([this, choice] {
        _chosen = choice;
        _hasChoice = true;
    });
    if (setup.OnClick) button.onClick.AddListener(setup.OnClick);
    if (setup.CloseOnClick) button.onClick.AddListener([this] { Close(); });
    if (instance.hardwareButton) instance.hardwareButton->SetEnabled(!hasCloseButton && setup.IsBackButton);
    // Both branches set the visibility of picture and caption, because the previous open may have
    // left the button in the other form.
    if (setup.Image) {
        if (instance.image) {
            Show(&instance.image->GetSceneObject(), true);
            instance.image->SetSprite(setup.Image);
        }
        if (instance.caption) Show(&instance.caption->GetSceneObject(), false);
    } else {
        if (instance.image) Show(&instance.image->GetSceneObject(), false);
        if (instance.caption) {
            Show(&instance.caption->GetSceneObject(), true);
            instance.caption->SetText(setup.Text);
            instance.caption->fontSize = setup.TextSize;
        }
    }
}

void ModalWindow::Close() {
    Gather();
    if (_pauseOnOpen && _contexts) _contexts->meta.isPaused(false);
    _pauseOnOpen = false;
    for (ButtonInstance& instance : _buttons)
        if (instance.hardwareButton) instance.hardwareButton->SetEnabled(false);
    if (_closeHardwareButton) _closeHardwareButton->SetEnabled(false);
    // Only a dialog that was shown is announced closed: hiding the authored dialog at start is no close.
    bool wasOpen = IsOpen() && _announced;
    // wasOpen is taken before this reset and before the opacity drops, since it depends on both; a
    // second Close in a row therefore records no event.
    _announced = false;
    _canvasGroup->alpha = 0;
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
    if (wasOpen) UiEvents::Of(GetEngine()).ModalClosed(_title, _hasChoice ? &_chosen : nullptr);
    _hasChoice = false;
    // Raised last, with the state already reset, so that a listener may call Open without it being
    // undone here. It is raised even if the dialog was already hidden.
    _closed.Invoke();
}

} // namespace Velmora
