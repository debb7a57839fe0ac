#pragma once
// A list of listeners of a UI event (a button's click, a scroll view's value change). Listeners run in the
// order they were added; one may add or remove listeners while the event runs (the change applies from
// the next Invoke). A listener that throws is logged and the others still run. Main thread only.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"

namespace engine {

template <typename... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        _listeners.push_back({++_nextId, std::move(listener)});
        return _nextId;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        auto snapshot = _listeners;
        for (const Entry& e : snapshot) RunGuarded("UI event listener", [&] { e.listener(args...); });
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    int _nextId = 0;
};

} // namespace engine
