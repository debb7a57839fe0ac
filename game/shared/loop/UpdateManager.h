#pragma once
// Small per-frame dispatcher for objects that are not systems (windows without a parent window).

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/shared/loop/IUpdateable.h"

namespace Velmora {

class UpdateManager final : public engine::Behaviour {
public:
    void Subscribe(IUpdateable& listener);
    void UnSubscribe(IUpdateable& listener);
    bool HasListeners() const { return _listeners && !_listeners->empty(); }

protected:
    // Calls every listener from the last to the first, re-reading the list before each call, so a
    // listener may unsubscribe itself during its callback.
    void Update() override;

private:
    std::unique_ptr<std::vector<IUpdateable*>> _listeners; // created on the first subscription
};

} // namespace Velmora
