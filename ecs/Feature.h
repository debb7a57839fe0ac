#pragma once
// A named system list: the unit in which the game groups its systems. The name is for people
// (debugging, logs); it has no effect on behaviour.

#include <string>

#include "ecs/Systems.h"

namespace ecs {

class Feature : public Systems {
public:
    Feature() = default;
    explicit Feature(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

} // namespace ecs
