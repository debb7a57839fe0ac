#pragma once
// The back key on a dialog's buttons: enabled by the dialog only for its back button (or its close
// button), and routed before the screens under the dialog.

#include "game/ui/windows/HardwareButton.h"

namespace Velmora {

class ModalHardwareButton final : public HardwareButton {
public:
    ModalHardwareButton() { priority = 100; }
};

} // namespace Velmora
