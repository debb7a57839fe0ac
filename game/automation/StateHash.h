#pragma once
// A 64-bit fingerprint of the simulation state that matters: every entity of the game, input and meta
// contexts with its component values (floats, positions and velocities quantised to 1/1024), the
// rigid bodies, controllers and agents those components name, and the engine random generator's
// state. Same build, seed, data folder and input give the same value; it tells two runs apart without
// comparing event files. Entities are taken in creation order and entity references hash as the
// creation index they point at, so the value does not depend on addresses.

#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace Velmora {

class Contexts;

class StateHash {
public:
    static std::uint64_t Of(engine::Engine& engine, Contexts& contexts);
    // Sixteen lower-case hex digits.
    static std::string Hex(std::uint64_t value);
};

} // namespace Velmora
