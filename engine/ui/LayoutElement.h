#pragma once
// Overrides the sizes a layout group or size fitter sees for its element. A negative value leaves that
// size to the element itself; `ignoreLayout` takes the element out of its parent's layout group.

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

class LayoutElement final : public Component, public LayoutInput {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

protected:
    void OnAttached() override { WatchLayout(*this); }
    void OnDetached() override { UnwatchLayout(); }
    bool TakeLayoutChange() override {
        return Differs(_seen, Seen{ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                                   flexibleHeight});
    }

private:
    struct Seen {
        bool ignoreLayout = false;
        float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1, flexibleWidth = -1,
              flexibleHeight = -1;
        bool operator==(const Seen&) const = default;
    } _seen;
};

} // namespace engine
