#pragma once
// Of the windows that are direct children of this object, at most one is open: opening one closes
// the others (each raising its Closed).

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Velmora {

class Window;

class SingleWindowGroup final : public engine::Behaviour {
public:
    const std::vector<Window*>& Windows() const { return _windows; }

protected:
    void Awake() override;

private:
    void OnOpened(Window* opened);
    std::vector<Window*> _windows;
};

} // namespace Velmora
