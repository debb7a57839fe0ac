#pragma once
// Switches its object on at a signal of `activateSignals`, otherwise off at one of
// `deactivateSignals`; starts as `startActive`. The listener lives on its own Meta entity, so the
// object keeps hearing signals while it is switched off.

#include <memory>
#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/signals/Signal.h"

namespace Velmora {

class ActivateOnSignal final : public engine::Behaviour,
                               public engine::di::Injectable<ActivateOnSignal>,
                               public IAnySignalListener {
public:
    bool startActive = false;
    std::vector<std::shared_ptr<Signal>> activateSignals;
    std::vector<std::shared_ptr<Signal>> deactivateSignals;

    void Init(Contexts& contexts);
    void OnAnySignal(MetaEntity* entity, const Signal* value) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ecs::EntityRef<MetaEntity> _listenerEntity;
};

} // namespace Velmora
