#pragma once
// Opens its window on any signal of `openSignals`, otherwise closes it on one of `closeSignals` (a
// signal in both lists only opens).

#include <memory>
#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/signals/Signal.h"

namespace Velmora {

class Window;

class SignalWindow final : public engine::Behaviour,
                           public engine::di::Injectable<SignalWindow>,
                           public IAnySignalListener {
public:
    std::vector<std::shared_ptr<Signal>> openSignals;
    std::vector<std::shared_ptr<Signal>> closeSignals;

    void Init(Contexts& contexts);
    void OnAnySignal(MetaEntity* entity, const Signal* value) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Window* _window = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

// Whether `signal` is one of `list`.
bool SignalIn(const std::vector<std::shared_ptr<Signal>>& list, const Signal* signal);

} // namespace Velmora
