#pragma once
// Lays its children out left to right (see LayoutGroup).

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public LayoutGroup {
protected:
    int Axis() const override { return 0; }
};

} // namespace engine
