/*
 * Connects a button's click to one authored signal and checks that wiring while the object wakes.
 * Awake subscribes Click to the Button on the same object, then asks Heard whether the scene holds
 * a component that lists the signal. A problem is only reported, so a button whose signal nobody
 * lists is still wired and still emits. Init has to store the contexts before the first click with
 * a signal set, because Click emits through them.
 */
#include "game/ui/signals/SignalButton.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UiProblems.h"
#include "game/ui/signals/ActivateOnSignal.h"
#include "game/ui/signals/InvokeOnSignal.h"
#include "game/ui/signals/SignalWindow.h"

namespace Velmora {

void SignalButton::Init(Contexts& contexts) { _contexts = &contexts; }

void SignalButton::Awake() {
    if (!signal) UiProblems::Report(GetSceneObject(), "SignalButton", "signal", "not set; the button sends nothing");
    if (auto* button = GetSceneObject().GetComponent<engine::Button>()) button->onClick.AddListener([this] { Click(); });
    else UiProblems::Report(GetSceneObject(), "SignalButton", "button", "no Button on the object");
    if (signal && !Heard(*signal))
        UiProblems::Report(GetSceneObject(), "SignalButton", "signal",
                           "no window of the scene opens or closes on signal '" + signal->AssetName() + "'; the button does nothing");
}

// Whether some screen of this scene answers `sent` (a window it opens or closes, objects it shows).
bool SignalButton::Heard(const Signal& sent) const {
    const engine::Scene* scene = GetSceneObject().GetScene();
    if (!scene) return true; // made in code: nothing to look through
    for (engine::SceneObject* root : scene->RootObjects()) {
        // Passing true takes in inactive objects as well: a view that is switched off when this
        // button wakes can still be the one that lists the signal. Signals are compared by
        // address, as the asset itself is the message.
        for (SignalWindow* window : root->GetComponentsInChildren<SignalWindow>(true))
            if (SignalIn(window->openSignals, &sent) || SignalIn(window->closeSignals, &sent)) return true;
        for (ActivateOnSignal* view : root->GetComponentsInChildren<ActivateOnSignal>(true))
            if (SignalIn(view->activateSignals, &sent) || SignalIn(view->deactivateSignals, &sent)) return true;
        for (InvokeOnSignal* view : root->GetComponentsInChildren<InvokeOnSignal>(true))
            if (SignalIn(view->activateSignals, &sent) || SignalIn(view->deactivateSignals, &sent)) return true;
    }
    return false;
}

// Without a signal the click does nothing; Awake has already reported the empty field.
void SignalButton::Click() {
    if (signal) Signal::Emit(*_contexts, *signal);
}

} // namespace Velmora
