#pragma once
// Overrides the sizes a layout group or size fitter sees for its element. A negative value leaves that
// size to the element itself; `ignoreLayout` takes the element out of its parent's layout group.

#include "engine/scene/Component.h"

namespace engine {

class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

} // namespace engine
