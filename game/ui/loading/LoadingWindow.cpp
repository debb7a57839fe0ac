/*
 * Ties a window's visibility to level loading. Init registers the object as a listener on its own
 * meta entity; each load notification then opens the window and starts a routine that closes it
 * when the load completes. Without a Window the notifications are ignored.
 */
#include "game/ui/loading/LoadingWindow.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/UiProblems.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void LoadingWindow::Init(Contexts& contexts) {
    _window = GetSceneObject().GetComponent<Window>();
    if (!_window) UiProblems::Report(GetSceneObject(), "LoadingWindow", "_window", "no Window on the object");
    else _window->Close();
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyLevelLoadingListener(this);
    _listener = listener;
}

void LoadingWindow::OnAnyLevelLoading(MetaEntity*, const engine::AsyncOperation& task) {
    if (!_window) return;
    _window->Open();
    StartRoutine(WaitAndClose(task));
}

// The operation is taken by value, so the coroutine keeps its own copy after the notification's
// reference has gone.
engine::Task<> LoadingWindow::WaitAndClose(engine::AsyncOperation task) {
    try {
        co_await task;
    } catch (...) {
        co_return; // the level flow reports the failure; the screen stays up
    }
    _window->Close();
}

void LoadingWindow::OnDestroy() {
    // Removes the listener entity, which would otherwise still point at this destroyed object.
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
