/*
 * Enters a component with its engine's UI event system for layout change checks, and takes it out
 * again.
 */
#include "engine/ui/LayoutInput.h"

#include "engine/scene/Component.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void LayoutInput::WatchLayout(Component& self) {
    // Already watched: the first owner stays.
    if (_layoutWatcher) return;
    _layoutOwner = &self;
    UiEventSystem::Of(self.GetEngine()).Watch(*this);
}

void LayoutInput::UnwatchLayout() {
    if (_layoutWatcher) _layoutWatcher->Unwatch(*this);
}

} // namespace engine
