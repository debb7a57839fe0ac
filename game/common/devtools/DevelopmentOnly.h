#pragma once
// Keeps its object only in developer mode (--dev): developer touch targets and tools are authored
// in the scenes like everything else, and removed when they wake in a normal run.

#include "engine/scene/Behaviour.h"

namespace Velmora {

class DevelopmentOnly final : public engine::Behaviour {
protected:
    void Awake() override;
};

} // namespace Velmora
