/*
 * Calls subscribed listeners once per Update through plain pointers it does not own, so a listener
 * must unsubscribe before it is destroyed. One subscribed twice is called twice, and each
 * UnSubscribe removes one entry.
 */
#include "game/shared/loop/UpdateManager.h"

#include <algorithm>

namespace Velmora {

void UpdateManager::Subscribe(IUpdateable& listener) {
    if (!_listeners) _listeners = std::make_unique<std::vector<IUpdateable*>>();
    _listeners->push_back(&listener);
}

void UpdateManager::UnSubscribe(IUpdateable& listener) {
    if (!_listeners) return;
    auto it = std::find(_listeners->begin(), _listeners->end(), &listener);
    if (it != _listeners->end()) _listeners->erase(it);
}

void UpdateManager::Update() {
    if (!_listeners) return;
    // Counting down means that erasing the current entry shifts only entries already called, so
    // none is skipped.
    for (std::size_t i = _listeners->size(); i > 0; --i) {
        // The list may have shrunk during the previous call.
        if (i > _listeners->size()) continue;
        (*_listeners)[i - 1]->UpdateCallback();
    }
}

} // namespace Velmora
