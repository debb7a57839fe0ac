#pragma once
// The dimming overlay: shown while the game is paused. Its injection deactivates its own object, so it
// may never wake and so never get OnDestroy: its listener entity goes with the behaviour itself (on
// destruction or when freed), whether it woke or not.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"

namespace Velmora {

class PauseBlende final : public engine::Behaviour,
                          public engine::di::Injectable<PauseBlende>,
                          public IAnyPausedListener,
                          public IAnyPausedRemovedListener {
public:
    ~PauseBlende() override;
    void Init(Contexts& contexts);
    void OnAnyPaused(MetaEntity* entity) override;
    void OnAnyPausedRemoved(MetaEntity* entity) override;

protected:
    void OnDestroy() override;

private:
    void StopListening();

    Contexts* _contexts = nullptr;
    engine::SceneObject* _sceneObject = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
