#pragma once
// A component whose fields the UI layout reads: rectangles, layout groups, size fitters, layout elements,
// texts, images and canvases. Each remembers what the last layout pass saw. The frame's layout pass runs
// only when one of them changed (authored fields written directly included), or the hierarchy did (see
// UiEventSystem::UpdateLayout); a frame in which nothing changed costs one comparison per element active
// in the hierarchy.

#include <cstddef>

namespace engine {

class Component;
class UiEventSystem;

class LayoutInput {
public:
    virtual ~LayoutInput() = default;

protected:
    // Whether the fields the layout reads differ from what was seen last; remembers them as seen.
    virtual bool TakeLayoutChange() = 0;
    // The component calls these from its OnAttached and OnDetached.
    void WatchLayout(Component& self);
    void UnwatchLayout();

    // Compares `now` with `seen`, remembering `now`.
    template <typename T, typename U> static bool Differs(T& seen, const U& now) {
        if (seen == now) return false;
        seen = now;
        return true;
    }

private:
    friend class UiEventSystem;
    UiEventSystem* _layoutWatcher = nullptr;
    Component* _layoutOwner = nullptr;
    std::size_t _layoutSlot = 0;
};

} // namespace engine
