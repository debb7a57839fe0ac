#pragma once

namespace engine::di {
class Container;
}

namespace Velmora {

// The boot operation that loads the stored level, and LevelService (both single).
struct LevelInstaller {
    static void Install(engine::di::Container& container);
};

} // namespace Velmora
