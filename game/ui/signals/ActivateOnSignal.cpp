/*
 * Registers the component as a listener on a Meta entity made in Init and switches its object
 * according to the signals heard.
 */
#include "game/ui/signals/ActivateOnSignal.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/signals/SignalWindow.h"

namespace Velmora {

void ActivateOnSignal::Init(Contexts& contexts) {
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnySignalListener(this);
    _listenerEntity = listener;
}

void ActivateOnSignal::Awake() { GetSceneObject().SetActive(startActive); }

void ActivateOnSignal::OnAnySignal(MetaEntity*, const Signal* value) {
    if (SignalIn(activateSignals, value)) GetSceneObject().SetActive(true);
    else if (SignalIn(deactivateSignals, value)) GetSceneObject().SetActive(false);
}

void ActivateOnSignal::OnDestroy() {
    // The entity holds a pointer to this component, so it must not outlive it.
    if (MetaEntity* listener = _listenerEntity) listener->Destroy();
}

} // namespace Velmora
