/*
 * Opens a window for one game result and closes it for any other value. Start finds the Window and
 * subscribes through a Meta entity of its own, OnAnyGameResult reacts to each later result, and
 * OnDestroy removes the entity. Init must come before Start, which uses the contexts.
 */
#include "game/ui/windows/GameResultWindow.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/UiProblems.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void GameResultWindow::Init(Contexts& contexts) { _contexts = &contexts; }

void GameResultWindow::Start() {
    _window = GetSceneObject().GetComponent<Window>();
    if (!_window) {
        UiProblems::Report(GetSceneObject(), "GameResultWindow", "_window", "no Window on the object");
        return;
    }
    MetaEntity* listener = _contexts->meta.CreateEntity();
    listener->AddAnyGameResultListener(this);
    _listener = listener;
    // Settles a result that already stands when the window starts. With no result yet, or with the
    // matching one, the window is left as it is.
    if (_contexts->meta.hasGameResult() && _contexts->meta.gameResult()->value != result) _window->Close();
}

void GameResultWindow::OnAnyGameResult(MetaEntity*, GameResult value) {
    if (!_window) return;
    // The other result closes it: a win's window must not stay open under the next loss's.
    if (value == result) _window->Open();
    else _window->Close();
}

void GameResultWindow::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
