#pragma once
// Starts the publisher SDK when its object is created; the SDK's ready callback starts the boot.

#include "engine/scene/Behaviour.h"

namespace Velmora {

class BootStrapper;

class SkyvaultInitializer final : public engine::Behaviour {
public:
    BootStrapper* bootStrapper = nullptr;

protected:
    void Awake() override;
};

} // namespace Velmora
