#pragma once
// Runs authored bindings on signals: `OnActivateSignal` at a signal of `activateSignals`, then
// `OnDeactivateSignal` when that signal is also one of `deactivateSignals` (a signal only in
// `deactivateSignals` runs nothing: pairs of bindings hang off the activating signals).

#include <memory>
#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/MessageBinding.h"
#include "game/ui/signals/Signal.h"

namespace Velmora {

class InvokeOnSignal final : public engine::Behaviour,
                             public engine::di::Injectable<InvokeOnSignal>,
                             public IAnySignalListener {
public:
    std::vector<std::shared_ptr<Signal>> activateSignals;
    std::vector<std::shared_ptr<Signal>> deactivateSignals;
    std::vector<engine::MessageBinding> OnActivateSignal;
    std::vector<engine::MessageBinding> OnDeactivateSignal;

    void Init(Contexts& contexts);
    void OnAnySignal(MetaEntity* entity, const Signal* value) override;

protected:
    void OnDestroy() override;

private:
    ecs::EntityRef<MetaEntity> _listenerEntity;
};

} // namespace Velmora
