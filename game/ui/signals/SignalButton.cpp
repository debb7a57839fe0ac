#include "game/ui/signals/SignalButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void SignalButton::Init(Contexts& contexts) { _contexts = &contexts; }

void SignalButton::Awake() {
    if (!signal) UiProblems::Report(GetSceneObject(), "SignalButton", "signal", "not set; the button sends nothing");
    if (auto* button = GetSceneObject().GetComponent<engine::Button>()) button->onClick.AddListener([this] { Click(); });
    else UiProblems::Report(GetSceneObject(), "SignalButton", "button", "no Button on the object");
}

void SignalButton::Click() {
    if (_contexts && signal) Signal::Emit(*_contexts, *signal);
}

} // namespace Velmora
