/*
 * Sends only to a live target and with a non-empty method name.
 */
#include "engine/ui/MessageBinding.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void MessageBinding::Send() const {
    if (target && !target->IsDestroyed() && !method.empty()) target->SendMessage(method);
}

} // namespace engine
