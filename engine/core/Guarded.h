#pragma once
// Runs an engine callback (lifecycle, frame callback, state hook) so that an exception it throws is
// logged and ends only that callback: the frame goes on, as it does for every other behaviour.

#include <exception>

#include "engine/log/Log.h"

namespace engine {

// Logs "<prefix><what> threw: <message>" when `f` throws.
template <typename F> void RunGuarded(const char* what, F&& f, const char* prefix = "") {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(fmt::format("{}{} threw: {}", prefix, what, e.what()));
    }
}

} // namespace engine
