/*
 * Hooks the click of the object's Button in Awake and passes the authored address to the log and
 * the event file; a missing Button is reported and nothing is hooked.
 */
#include "game/ui/widgets/OpenURLButton.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UiEvents.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void OpenURLButton::Awake() {
    _button = GetSceneObject().GetComponent<engine::Button>();
    if (!_button) {
        UiProblems::Report(GetSceneObject(), "OpenURLButton", "_button", "no Button on the object");
        return;
    }
    _button->onClick.AddListener([this] { Open(); });
}

void OpenURLButton::Open() {
    engine::Log::Info("Open URL: {}", _url);
    UiEvents::Of(GetEngine()).OpenUrl(_url);
}

} // namespace Velmora
