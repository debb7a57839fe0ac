#pragma once
// A tip of the configuration editor: shown for displayTime seconds of real time from its creation.

#include <string>

#include "engine/math/Math.h"

namespace Velmora {

struct Tooltip {
    static constexpr float displayTime = 3;
    float _endTime = 0; // real time
    std::string _text;
    engine::Vector4 _position{10, 50, 300, 100}; // x, y, width, height

    Tooltip(std::string text, float now) : _endTime(now + displayTime), _text(std::move(text)) {}
    bool IsActive(float now) const { return now < _endTime; }
};

} // namespace Velmora
