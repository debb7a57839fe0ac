#pragma once
// Emits `signal` whenever the button on its object is clicked. A signal no screen of its scene answers
// is reported when it wakes (scene, object, field).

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
    bool Heard(const Signal& sent) const;

    Contexts* _contexts = nullptr;
};

} // namespace Velmora
