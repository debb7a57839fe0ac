#pragma once
// Where a coin, key or gem taken in the world goes on screen: the collect feedback (a system of the
// core scene) hands each one here, and the HUD's CollectFlightView, when one is attached, flies it
// to its counter. Without a HUD (tests that build no interface) a launch does nothing.

#include "engine/math/Math.h"
#include "game/meta/resources/ResourceType.h"

namespace Velmora {

class CollectFlightView;

class CollectFlights {
public:
    void Attach(CollectFlightView& view) { _view = &view; }
    void Detach(const CollectFlightView& view) {
        if (_view == &view) _view = nullptr;
    }
    // `amount` of `resource` taken at the world point `at`.
    void Launch(ResourceType resource, const engine::Vector3& at, int amount);

private:
    CollectFlightView* _view = nullptr;
};

} // namespace Velmora
