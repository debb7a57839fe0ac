/*
 * Registers the object it sits on as the dialog service's root.
 */
#include "game/ui/modal/ModalWindowRoot.h"

#include "game/ui/modal/ModalService.h"

namespace Velmora {

void ModalWindowRoot::Init(ModalService& modalService) { modalService.SetRoot(GetSceneObject()); }

} // namespace Velmora
