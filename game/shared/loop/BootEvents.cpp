/*
 * Holds the boot event in a function-local static, built on the first call and shared by every
 * caller.
 */
#include "game/shared/loop/BootEvents.h"

namespace Velmora {
namespace {
void NothingToDo() {}
} // namespace

BetterEvent<>& BootEvents::BootDone() {
    static BetterEvent<> bootDone = [] {
        BetterEvent<> e;
        e.Add(&NothingToDo);
        return e;
    }();
    return bootDone;
}

} // namespace Velmora
