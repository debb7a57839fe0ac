#pragma once
// Emits `signal` whenever the button on its object is clicked.

#include <memory>

#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/signals/Signal.h"

namespace Velmora {

class SignalButton final : public engine::Behaviour, public engine::di::Injectable<SignalButton> {
public:
    std::shared_ptr<Signal> signal;

    void Init(Contexts& contexts);
    void Click();

protected:
    void Awake() override;

private:
    Contexts* _contexts = nullptr;
};

} // namespace Velmora
