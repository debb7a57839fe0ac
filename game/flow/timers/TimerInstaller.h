#pragma once

namespace engine::di {
class Container;
}

namespace Velmora {

// TimerService, single.
struct TimerInstaller {
    static void Install(engine::di::Container& container);
};

} // namespace Velmora
