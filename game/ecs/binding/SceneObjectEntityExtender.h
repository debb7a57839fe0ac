#pragma once
// Placed on an object that joins an already bound object later (a model attached under a
// character): when it starts, the hooks on its object and below it join the nearest binding above
// (or on its own object), are told about the entity at once and are told again when it unbinds.
// Under an unbound object it does nothing; that binding gathers the hooks itself when it binds.

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace Velmora {

class SceneObjectEntity;

class SceneObjectEntityExtender final : public engine::Behaviour {
public:
protected:
    void Start() override;

private:
    SceneObjectEntity* _goe = nullptr;
};

} // namespace Velmora
