#pragma once
// An authored listener of a UI event: the message `method` sent to `target` (every component of the
// object gets OnMessage(method)), e.g. {"target": "Shop/Panel", "method": "MoveIn"}.

#include <string>

namespace engine {

class SceneObject;

struct MessageBinding {
    SceneObject* target = nullptr;
    std::string method;

    // Sends the message; nothing when the target is missing.
    void Send() const;
};

} // namespace engine
