// Linked into every test program: a programmer error ends the test program in every build type, the
// release one included (where the game itself abandons the failing callback and goes on). Tests that
// expect a failure install a throwing handler, or choose the reaction themselves.

#include "engine/core/Assert.h"

namespace {
const bool g_abort = [] {
    engine::SetProgrammerErrorReaction(engine::ProgrammerErrorReaction::Abort);
    return true;
}();
} // namespace
