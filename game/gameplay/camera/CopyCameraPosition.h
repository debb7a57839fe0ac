#pragma once
// Stands on the main camera every frame.

#include "engine/scene/Behaviour.h"

namespace Velmora {

class CopyCameraPosition final : public engine::Behaviour {
protected:
    void Update() override;
};

} // namespace Velmora
