#pragma once
// Hears the application's pause and focus notifications before the behaviours do ("pause",
// "resume", "focus", "blur"): the input recorder writes them into a replay. And the window's
// developer keys ("F5": save a replay), which are not game input. A module, so only those who ask
// for it pay for it: made, it installs itself as the engine's application observer, and removes
// itself with the engine's modules. One listener of each at a time, an empty one to stop.

#include <functional>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class ApplicationObserver final : public EngineModule, public IApplicationObserver {
public:
    explicit ApplicationObserver(Engine& engine) : _engine(engine) { _engine.SetApplicationObserver(this); }
    ~ApplicationObserver() override { _engine.SetApplicationObserver(nullptr); }
    void SetListener(std::function<void(std::string_view event)> listener) { _listener = std::move(listener); }
    void OnApplicationEvent(std::string_view event) override {
        if (_listener) _listener(event);
    }
    void SetKeyListener(std::function<void(std::string_view key)> listener) { _keyListener = std::move(listener); }
    void NotifyKey(std::string_view key) const {
        if (_keyListener) _keyListener(key);
    }

private:
    Engine& _engine;
    std::function<void(std::string_view)> _listener;
    std::function<void(std::string_view)> _keyListener;
};

} // namespace engine
