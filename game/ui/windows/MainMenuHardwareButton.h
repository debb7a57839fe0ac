#pragma once
// The back key on the main menu: asks whether to quit. "NO" (also the back key in the dialog) closes
// the question; "YES" ends the game.

#include "engine/di/Container.h"
#include "game/services/localization/LocalizationService.h"
#include "game/ui/modal/ModalService.h"
#include "game/ui/windows/HardwareButton.h"

namespace Velmora {

class MainMenuHardwareButton final : public HardwareButton, public engine::di::Injectable<MainMenuHardwareButton> {
public:
    static constexpr const char* QuitHeaderCode = "QUIT_QUESTION";
    static constexpr const char* QuitContentCode = "QUIT_CONFIRM";

    void Init(ModalService& modalService, LocalizationService* localization);
    void Clicked() override;

private:
    ModalService* _modalService = nullptr;
    LocalizationService* _localization = nullptr;
};

} // namespace Velmora
