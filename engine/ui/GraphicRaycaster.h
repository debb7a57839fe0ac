#pragma once
// Makes the pointer able to hit the UI graphics below it (on its object and its descendants, up to the
// next hit tester below). Disabling it makes them untouchable (a closed window disables its own).

#include "engine/scene/Component.h"

namespace engine {

class GraphicRaycaster final : public Component {};

} // namespace engine
