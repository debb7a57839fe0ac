#pragma once
// Hears the application's pause and focus notifications before the behaviours do ("pause",
// "resume", "focus", "blur"): the input recorder writes them into a replay. And the window's
// developer keys ("F5": save a replay), which are not game input. A module, so only those who ask
// for it pay for it; one listener of each at a time, an empty one to stop.

#include <functional>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class ApplicationObserver final : public EngineModule {
public:
    explicit ApplicationObserver(Engine&) {}
    void SetListener(std::function<void(std::string_view event)> listener) { _listener = std::move(listener); }
    void Notify(std::string_view event) const {
        if (_listener) _listener(event);
    }
    void SetKeyListener(std::function<void(std::string_view key)> listener) { _keyListener = std::move(listener); }
    void NotifyKey(std::string_view key) const {
        if (_keyListener) _keyListener(key);
    }

private:
    std::function<void(std::string_view)> _listener;
    std::function<void(std::string_view)> _keyListener;
};

} // namespace engine
