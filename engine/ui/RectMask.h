#pragma once
// Clips the elements below it to its own rectangle: the pointer hits them only inside it (a scroll view's
// viewport), and the renderer clips their drawing to it.

#include "engine/scene/Component.h"

namespace engine {

class RectMask final : public Component {};

} // namespace engine
