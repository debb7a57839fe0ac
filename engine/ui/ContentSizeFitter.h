#pragma once
// Sizes its own element to the minimum or preferred size of its content (its layout group, or its text or
// image) along each axis it fits. The UI layout pass (and LayoutRebuilder) runs it before the element's
// group places the children.

#include "engine/scene/Component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

} // namespace engine
