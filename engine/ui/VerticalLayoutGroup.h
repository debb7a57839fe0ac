#pragma once
// Lays its children out top to bottom (see LayoutGroup).

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public LayoutGroup {
protected:
    int Axis() const override { return 1; }
};

} // namespace engine
