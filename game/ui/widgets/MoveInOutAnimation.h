#pragma once
// A panel that slides in and out with the authored tween of its object (a TweenAnimation): hidden
// when it wakes; MoveIn shows it and restarts the tween, MoveOut plays it backwards (the panel stays
// shown). Also the messages "MoveIn" and "MoveOut".

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class TweenAnimation;
}

namespace Velmora {

class MoveInOutAnimation final : public engine::Behaviour {
public:
    void MoveIn();
    void MoveOut();
    void OnMessage(std::string_view method) override;

protected:
    void Awake() override;

private:
    engine::TweenAnimation* _animation = nullptr;
};

} // namespace Velmora
