#pragma once
// An interface message: an authored asset with no fields whose identity is the message
// (data/assets/ui/signals/<Name>.json). Emitted as a short-lived Meta entity that every listener sees
// once, in the tick that emitted it.

#include "engine/data/Asset.h"

namespace Velmora {

class Contexts;

class Signal : public engine::Asset {
public:
    // Creates the Meta entity carrying `signal` (the frame's cleanup destroys it).
    static void Emit(Contexts& contexts, const Signal& signal);
};

// A signal that carries an authored reference (not read by the interface code).
class ParamSignal final : public Signal {};

} // namespace Velmora
