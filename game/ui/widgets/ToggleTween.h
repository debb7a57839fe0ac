#pragma once
// Plays the authored tween of its object (a TweenAnimation) forth and back: Toggle (also the message
// "Toggle") plays it backwards when it is complete, otherwise restarts it.

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class TweenAnimation;
}

namespace Velmora {

class ToggleTween final : public engine::Behaviour {
public:
    void Toggle();
    void OnMessage(std::string_view method) override;

protected:
    void Awake() override;

private:
    engine::TweenAnimation* _animation = nullptr;
};

} // namespace Velmora
