#pragma once
// The one reusable dialog. Open lays it out from a ModalWindowParams: title, icon, bottom text, an
// image row (sprite, live picture or text beside it), up to as many buttons as the dialog has button
// objects under its panel, and the close button; it pauses the game when asked and shows itself.
// Close un-pauses (when it paused), disables every back key of the dialog, hides it and raises
// Closed. A tap on the background closes it too, whatever the close switch says.
//
// Button i of n gets the params' custom sprite, else the config's green one when it is the last of
// several, else the blue one; its back key is enabled only when the dialog has no close button and
// it is the back button. Opens and closes are told to the interface's watcher (UiEvents), a close
// with the button chosen.

#include <string>
#include <vector>

#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/ui/modal/ModalConfig.h"
#include "engine/scene/Behaviour.h"
#include "game/common/events/BetterEvent.h"
#include "game/ui/modal/ModalWindowParams.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

namespace Velmora {

class ModalHardwareButton;

class ModalWindow final : public engine::Behaviour, public engine::di::Injectable<ModalWindow> {
public:
    // Authored parts.
    engine::CanvasGroup* closeButton = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* headerText = nullptr;
    engine::SceneObject* imageLayout = nullptr;
    engine::Image* image = nullptr;
    engine::RawImage* rawImage = nullptr;
    engine::Text* textRight = nullptr;
    engine::Text* textBottom = nullptr;
    engine::SceneObject* buttonsPanel = nullptr;
    engine::Button* bgButton = nullptr;

    struct ButtonInstance {
        engine::Button* button = nullptr;
        ModalHardwareButton* hardwareButton = nullptr;
        engine::SceneObject* object = nullptr;
        engine::Image* background = nullptr;
        engine::Image* image = nullptr; // the child named "Image"
        engine::Text* caption = nullptr;
    };

    void Init(Contexts& contexts, ModalConfig* modalConfig);

    void Open(const ModalWindowParams& params);
    void Close();
    bool IsOpen() const;

    BetterEvent<>& Opened() { return _opened; }
    // Raised on every close of the dialog.
    BetterEvent<>& Closed() { return _closed; }

    const std::vector<ButtonInstance>& Buttons() const { return _buttons; }
    // Gathers the parts (also done when the object wakes).
    void Gather();

protected:
    void Awake() override;

private:
    void SetUpButton(ButtonInstance& instance, const ButtonSetUp& setup, std::size_t index, std::size_t count,
                     bool hasCloseButton);
    void Show(engine::SceneObject* object, bool show);

    Contexts* _contexts = nullptr;
    ModalConfig* _modalConfig = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    ModalHardwareButton* _closeHardwareButton = nullptr;
    engine::RectTransform* _sizeFitter = nullptr;
    std::vector<ButtonInstance> _buttons;
    bool _gathered = false;
    bool _pauseOnOpen = false;
    std::string _title;
    bool _announced = false;
    std::string _chosen;
    bool _hasChoice = false;
    BetterEvent<> _opened{10};
    BetterEvent<> _closed{10};
};

} // namespace Velmora
