#pragma once
// Sizes its own element to the minimum or preferred size of its content (its layout group, or its text or
// image) along each axis it fits. The UI layout pass (and LayoutRebuilder) runs it before the element's
// group places the children.

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component, public LayoutInput {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();

protected:
    void OnAttached() override { WatchLayout(*this); }
    void OnDetached() override { UnwatchLayout(); }
    bool TakeLayoutChange() override {
        const bool h = Differs(_seenHorizontal, horizontalFit);
        return Differs(_seenVertical, verticalFit) || h;
    }

private:
    FitMode _seenHorizontal = FitMode::Unconstrained;
    FitMode _seenVertical = FitMode::Unconstrained;
};

} // namespace engine
