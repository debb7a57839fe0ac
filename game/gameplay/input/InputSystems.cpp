#include "game/gameplay/input/InputSystems.h"

#include "game/gameplay/input/ScreenInputSystem.h"

namespace Velmora {

InputSystems::InputSystems(Contexts& contexts) {
    Add<ScreenInputSystem>(contexts); // the primary pointer into the ScreenInput entity
}

} // namespace Velmora
