#pragma once
// One trigger of a collector: the matcher of the watched group and the group event that gathers.

#include "ecs/GroupEvent.h"
#include "ecs/Matcher.h"

namespace ecs {

struct TriggerOnEvent {
    Matcher matcher;
    GroupEvent groupEvent = GroupEvent::Added;
};

} // namespace ecs
