/*
 * Registers a listener entity in the Meta context, turns each game-state notification into a
 * visibility change, and destroys that entity together with the behaviour.
 */
#include "game/flow/state/EnableOnGameState.h"

#include <algorithm>

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace Velmora {

void EnableOnGameState::Init(Contexts& contexts) {
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyGameStateListener(this);
    _listener = listener;
}

void EnableOnGameState::OnAnyGameState(MetaEntity*, GameState current, GameState) {
    if (!toEnable) return;
    bool show = std::find(states.begin(), states.end(), current) != states.end();
    // Only showing waits for the delay. Hiding takes effect at once, and an empty `states` hides
    // the target on each notification.
    if (show && delay > 0) {
        StartRoutine(ShowLater(delay));
        return;
    }
    toEnable->SetActive(show);
}

engine::Task<> EnableOnGameState::ShowLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (toEnable) toEnable->SetActive(true);
}

void EnableOnGameState::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
