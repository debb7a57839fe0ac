#pragma once
// Emits every signal of `signals`, in list order, when told "Signal" (an authored event binding, e.g.
// a button's or a tween's message).

#include <memory>
#include <string_view>
#include <vector>

#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/signals/Signal.h"

namespace Velmora {

using SignalList = std::vector<std::shared_ptr<Signal>>;

class SignalEvent final : public engine::Behaviour, public engine::di::Injectable<SignalEvent> {
public:
    SignalList signals;

    void Init(Contexts& contexts) { _contexts = &contexts; }
    void Signal();
    void OnMessage(std::string_view method) override;

private:
    Contexts* _contexts = nullptr;
};

} // namespace Velmora
