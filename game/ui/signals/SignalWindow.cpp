/*
 * Listens through its own Meta entity and opens or closes the Window on the same object. SignalIn
 * is the list test the other signal components use too.
 */
#include "game/ui/signals/SignalWindow.h"

#include <algorithm>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/UiProblems.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

// Compares addresses, so only the same asset instance matches. A null signal matches nothing, even
// if the list has null entries.
bool SignalIn(const std::vector<std::shared_ptr<Signal>>& list, const Signal* signal) {
    return signal && std::any_of(list.begin(), list.end(), [signal](const auto& s) { return s.get() == signal; });
}

void SignalWindow::Init(Contexts& contexts) {
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnySignalListener(this);
    _listener = listener;
}

void SignalWindow::Awake() {
    _window = GetSceneObject().GetComponent<Window>();
    if (!_window) UiProblems::Report(GetSceneObject(), "SignalWindow", "_window", "no Window on the object");
}

void SignalWindow::OnAnySignal(MetaEntity*, const Signal* value) {
    // Looked up again in case a signal arrives before Awake has found the window.
    if (!_window) _window = GetSceneObject().GetComponent<Window>();
    if (!_window) return;
    if (SignalIn(openSignals, value)) _window->Open();
    else if (SignalIn(closeSignals, value)) _window->Close();
}

void SignalWindow::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
