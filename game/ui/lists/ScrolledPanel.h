#pragma once
// Marks the content panel of a scrolled list (the object its element rows are put under).

#include "engine/scene/Behaviour.h"

namespace Velmora {

class ScrolledPanel final : public engine::Behaviour {};

} // namespace Velmora
