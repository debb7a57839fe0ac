#pragma once
// Shows the application's product name (the engine configuration's) in the text on its object.

#include "engine/scene/Behaviour.h"

namespace Velmora {

class ProjectNameLabel final : public engine::Behaviour {
protected:
    void Awake() override;
};

} // namespace Velmora
