#pragma once

namespace engine::di {
class Container;
}

namespace Velmora {

// GameStateService, single (in the boot and in the game scene container).
struct GameStateInstaller {
    static void Install(engine::di::Container& container);
};

} // namespace Velmora
