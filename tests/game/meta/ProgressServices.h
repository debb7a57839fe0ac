#pragma once
// Binds what the progression's systems in the two trees need, as the game scene's container does
// (the installers, and the skins, offers and collectibles configuration from the content).

namespace engine {
class Engine;
namespace di {
class Container;
}
}

namespace progresstest {

void BindProgressServices(engine::di::Container& container, engine::Engine& engine);

} // namespace progresstest
