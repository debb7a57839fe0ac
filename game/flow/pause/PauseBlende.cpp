/*
 * Shows or hides its scene object as the Paused flag comes and goes, through a listener entity
 * that it owns.
 */
#include "game/flow/pause/PauseBlende.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

void PauseBlende::Init(Contexts& contexts) {
    _contexts = &contexts;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyPausedListener(this);
    listener->AddAnyPausedRemovedListener(this);
    _listener = listener;
    _sceneObject = &GetSceneObject();
    // Hidden from the start; only the next pause event shows it.
    _sceneObject->SetActive(false);
}

void PauseBlende::OnAnyPaused(MetaEntity*) {
    if (_sceneObject) _sceneObject->SetActive(true);
}

void PauseBlende::OnAnyPausedRemoved(MetaEntity*) {
    if (_sceneObject) _sceneObject->SetActive(false);
}

PauseBlende::~PauseBlende() { StopListening(); }

void PauseBlende::OnDestroy() { StopListening(); }

void PauseBlende::StopListening() {
    if (MetaEntity* listener = _listener) listener->Destroy();
    // Cleared because both OnDestroy and the destructor come here, and the second call must find
    // nothing to destroy.
    _listener = nullptr;
}

} // namespace Velmora
