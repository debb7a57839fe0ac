#pragma once
// On the UI root: hands it to the dialog service when injected, which takes the dialog under it.

#include "engine/di/Container.h"
#include "game/ui/modal/ModalService.h"
#include "engine/scene/Behaviour.h"

namespace Velmora {

class ModalWindowRoot final : public engine::Behaviour, public engine::di::Injectable<ModalWindowRoot> {
public:
    void Init(ModalService& modalService);
};

} // namespace Velmora
