/*
 * Ties a window's visibility to the game state by way of a listener entity in the meta context;
 * Init must supply the contexts before Start, which creates that entity from them.
 */
#include "game/ui/windows/GameStateWindow.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/UiProblems.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void GameStateWindow::Init(Contexts& contexts) { _contexts = &contexts; }

void GameStateWindow::Start() {
    _window = GetSceneObject().GetComponent<Window>();
    if (!_window) {
        UiProblems::Report(GetSceneObject(), "GameStateWindow", "_window", "no Window on the object");
        return;
    }
    MetaEntity* listener = _contexts->meta.CreateEntity();
    listener->AddAnyGameStateListener(this);
    _listener = listener;
    if (_contexts->meta.hasGameState() && _contexts->meta.gameState()->current != state) _window->Close();
}

void GameStateWindow::OnAnyGameState(MetaEntity*, GameState current, GameState) {
    if (!_window) return;
    if (current == state) _window->Open();
    else _window->Close();
}

void GameStateWindow::OnDestroy() {
    // The entity exists only if Start found a window. Destroying it removes its listener component
    // too, so later state changes no longer reach this object.
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
