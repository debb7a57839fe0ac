#pragma once
// Lets a window start closed but woken: when injected it activates its object (so the window and its
// companions wake and subscribe) and then closes the window.

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"

namespace Velmora {

class CloseWindowOnGameStart final : public engine::Behaviour, public engine::di::Injectable<CloseWindowOnGameStart> {
public:
    void Init();
};

} // namespace Velmora
