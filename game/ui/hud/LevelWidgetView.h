#pragma once
// One marker of the zone's row of levels: played levels show the active material, the current and
// later ones the inactive material; the current one also shows its indicator.

#include "engine/effects/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

namespace Velmora {

class LevelWidgetView final : public engine::Behaviour {
public:
    enum class State { Previous = 0, Current = 1, Next = 2 };

    // Authored.
    engine::Image* backgroundSprite = nullptr;
    engine::MaterialPtr activeMaterial;
    engine::MaterialPtr inactiveMaterial;
    engine::Image* currentIndicator = nullptr;

    void SetState(State state);
    State GetState() const { return _state; }

private:
    State _state = State::Next;
};

} // namespace Velmora
